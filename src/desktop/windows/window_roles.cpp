#include <QWidget>

#include "desktop/window_roles.h"

// A transient window becomes an owned window: Windows keeps it above its
// owner and minimises it with it. A window that cannot be resized is never
// maximised there, so nothing more is needed.
void TakePlatformWindowRole(QWidget* window) { window->winId(); }
