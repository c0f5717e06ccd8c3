#include "desktop/modal_keyboard.h"

#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <QGuiApplication>
#include <QWindow>

#include "desktop/window_roles.h"

namespace {

using Events = QWindowSystemInterfacePrivate;

// The modal window that takes the input now, when it blocks this one: the last opened.
QWindow* blockerOf(QWindow* window) {
    if (!window || !QGuiApplicationPrivate::instance()->isWindowBlocked(window)) return nullptr;
    return QGuiApplication::modalWindow();
}

// Sees the window system's events before Qt, which drops the keys of a blocked
// window and has no way to name another receiver for them.
class ModalKeyboard : public QWindowSystemEventHandler {
public:
    bool sendEvent(Events::WindowSystemEvent* event) override {
        if (event->type == Events::Key) toModal(static_cast<Events::KeyEvent*>(event));
        const bool delivered = QWindowSystemEventHandler::sendEvent(event);
        if (event->type == Events::ActivatedWindow) handBack(static_cast<Events::ActivatedWindowEvent*>(event));
        return delivered;
    }

private:
    static void toModal(Events::KeyEvent* key) {
        QWindow* target = key->nullWindow() ? QGuiApplication::focusWindow() : key->window.data();
        if (QWindow* modal = blockerOf(target)) {
            key->window = modal;
            key->flags &= ~Events::WindowSystemEvent::NullWindow;
        }
    }
    // Asked while the clicked window holds the keyboard and before the next
    // input: on Wayland the request names that window and the click, which is
    // what a compositor checks before it lets one window pass the keyboard on.
    static void handBack(Events::ActivatedWindowEvent* activation) {
        if (QWindow* modal = blockerOf(activation->activated); modal && modal->isVisible()) BringToFront(modal);
    }
};

}  // namespace

void KeepKeyboardWithModalWindows() {
    static ModalKeyboard handler;
    Events::installWindowSystemEventHandler(&handler);
}
