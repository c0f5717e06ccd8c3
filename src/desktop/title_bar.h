#pragma once
// The title bar the program draws itself on native Wayland. There Qt draws its
// own bar with minimise, maximise and close buttons whatever the window asks
// for, so our windows are frameless and carry this bar above their inside,
// with a thin frame round the window: the icon, the caption, a minimise button
// where the window can be minimised, a close button, never a maximise button.
// Elsewhere the window manager draws the frame and nothing here changes a
// window.

#include <QMargins>
#include <Qt>

class QString;
class QWidget;

// Whether the program runs on a Wayland compositor itself, not through XWayland.
bool OnWayland();

// The title bar every window of ours asks for: the caption and a close button,
// never maximise. The main window adds minimise.
inline constexpr Qt::WindowFlags kCaptionAndClose =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The flags to make a window of ours with: frameless besides where the program draws its own bar.
Qt::WindowFlags WindowSystemFlags(Qt::WindowFlags flags);
// A window shown over the main window, a box or a reference window: a dialog
// with a close button only, as minimised it would leave the program blocked.
Qt::WindowFlags SecondaryWindowFlags();

// Puts the bar and the frame on a window made with those flags, once; its
// inside keeps its size and its controls their places in it, and the window
// grows by the frame. Call before the window is mapped.
void AddTitleBar(QWidget* window);

// What the bar and the frame add round the window's inside; none where it has neither.
QMargins TitleBarFrame(const QWidget* window);

// The width a box's inside needs so that its title bar shows the whole
// caption beside the close button; 0 where the window manager draws title bars.
int CaptionWidth(const QString& caption);
