#include "toolkit/modal_keyboard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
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
    // Not while the modal window is being shown anew: its going may itself pass the keyboard on.
    if (!focused || !modal || belongsTo(focused, modal) || !modal->isExposed()) return;
    // Asked once the click itself has arrived: on Wayland the request names it.
    QMetaObject::invokeMethod(
        modal,
        [modal = QPointer<QWindow>(modal)] {
            if (modal && modal->isVisible() && modal->isExposed() && QGuiApplication::focusWindow() != modal)
                BringToFront(modal);
            // Its new surface is drawn whole, as at its first showing.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == modal) widget->update();
        },
        Qt::QueuedConnection);
}

}  // namespace

void KeepKeyboardWithModalWindows(QGuiApplication& application) {
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &application, handBack);
}
