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

void handBack(QWindow* focused) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!focused || !modal || belongsTo(focused, modal)) return;
    // Asked once the click itself has arrived: on Wayland the request names it.
    QMetaObject::invokeMethod(
        modal,
        [modal = QPointer<QWindow>(modal)] {
            if (modal && modal->isVisible() && QGuiApplication::focusWindow() != modal) BringToFront(modal);
        },
        Qt::QueuedConnection);
}

}  // namespace

void KeepKeyboardWithModalWindows(QGuiApplication& application) {
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &application, handBack);
}
