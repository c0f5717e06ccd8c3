#include "desktop/title_bar.h"

#include <QString>

// Windows draws every title bar itself, with the buttons the flags ask for.

bool OnWayland() { return false; }

// The thin border of a dialog: the windows have one size, and a sizing frame
// would show a resize cursor on their edges.
Qt::WindowFlags WindowSystemFlags(Qt::WindowFlags flags) { return flags | Qt::MSWindowsFixedSizeDialogHint; }

Qt::WindowFlags SecondaryWindowFlags() { return WindowSystemFlags(Qt::Dialog | kCaptionAndClose); }

void AddTitleBar(QWidget*) {}

QMargins TitleBarFrame(const QWidget*) { return {}; }

int CaptionWidth(const QString&) { return 0; }
