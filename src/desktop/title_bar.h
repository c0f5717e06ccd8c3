#pragma once
// The title bar the program draws itself where no one else draws a fitting one
// (window_frames.h): above the window's inside, with a thin frame round the
// window: the icon, the caption, a minimise button where the window can be
// minimised, a close button, never a maximise button. Elsewhere nothing here
// changes a window.

#include <QMargins>

class QString;
class QWidget;

// Puts the bar and the frame on a window made with those flags, once; its
// inside keeps its size and its controls their places in it, and the window
// grows by the frame. Call before the window is mapped.
void AddTitleBar(QWidget* window);

// What the bar and the frame add round the window's inside; none where it has neither.
QMargins TitleBarFrame(const QWidget* window);

// The width a box's inside needs so that its title bar shows the whole
// caption beside the close button; 0 where the window manager draws title bars.
int CaptionWidth(const QString& caption);
