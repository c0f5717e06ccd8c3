/*
 * Remembers the main window and makes other windows its transients while it is visible.
 */
#include "desktop/window_roles.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Turns null by itself when the widget is destroyed.
QPointer<QWidget>& mainWindow() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

void SetMainWindow(QWidget* window) { mainWindow() = window; }

void TakeWindowRole(QWidget* window) {
    // Must come first: it creates the windowHandle() used below.
    TakePlatformWindowRole(window);
    const QWidget* main = mainWindow();
    if (!main || window == main || !main->isVisible()) return;
    window->windowHandle()->setTransientParent(main->windowHandle());
}
