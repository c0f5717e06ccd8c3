#include <QWidget>
#include <QWindow>

#include "desktop/window_roles.h"

// A transient window becomes an owned window: Windows keeps it above its
// owner and minimises it with it. A window that cannot be resized is never
// maximised there, so nothing more is needed.
void TakePlatformWindowRole(QWidget* window) { window->winId(); }

// Windows offers a dialog close alone.
void TakeBoxRole(QWidget* box) { TakeWindowRole(box); }

// Windows lets the program raise its window and give it the keyboard.
void BringToFront(QWindow* window) {
    window->raise();
    window->requestActivate();
}
