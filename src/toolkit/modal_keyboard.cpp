#include "toolkit/modal_keyboard.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include "desktop/window_roles.h"

namespace {

// A window stands over the blocked one when it or one of its transient parents is the modal window.
bool belongsTo(const QWindow* window, const QWindow* modal) {
    for (; window; window = window->transientParent())
        if (window == modal) return true;
    return false;
}

// The modal window asked to the front, until it has the keyboard: bringing it
// there may itself pass the keyboard to the blocked window for a moment.
QPointer<QWindow> broughtForward;

void handBack(QWindow* focused) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!focused || !modal || belongsTo(focused, modal)) {
        if (focused && focused == broughtForward) broughtForward.clear();
        return;
    }
    if (broughtForward == modal && modal->isVisible()) return;
    broughtForward = modal;
    // Asked once the click itself has arrived: on Wayland the request names it.
    QMetaObject::invokeMethod(
        modal,
        [modal = QPointer<QWindow>(modal)] {
            if (modal && modal->isVisible()) BringToFront(modal);
        },
        Qt::QueuedConnection);
}

}  // namespace

void KeepKeyboardWithModalWindows(QGuiApplication& application) {
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &application, handBack);
}
