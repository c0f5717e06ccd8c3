#include "desktop/x11/box_type.h"

#include <QWidget>
#include <QWindow>

#include <QtGui/qpa/qplatformwindow_p.h>

#include "desktop/x11/connection.h"

namespace {

// Where a window manager of another name would do the same, it joins here.
bool offersMinimiseOnEveryDialog(xcb_connection_t* connection) { return WindowManagerName(connection) == "KWin"; }

}  // namespace

void MarkBoxWindowType(QWidget* box) {
    xcb_connection_t* connection = X11Connection();
    QWindow* handle = box->windowHandle();
    if (!connection || !handle || !offersMinimiseOnEveryDialog(connection)) return;
    using QNativeInterface::Private::QXcbWindow;
    if (auto* x11 = handle->nativeInterface<QXcbWindow>())
        x11->setWindowType(QXcbWindow::WindowTypes(QXcbWindow::Utility) | QXcbWindow::Dialog);
}
