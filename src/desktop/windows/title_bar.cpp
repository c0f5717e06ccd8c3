#include "desktop/title_bar.h"

#include <QString>

// Windows draws every title bar itself, with the buttons the flags ask for.

void AddTitleBar(QWidget*) {}

QMargins TitleBarFrame(const QWidget*) { return {}; }

int CaptionWidth(const QString&) { return 0; }
