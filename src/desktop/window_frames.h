#pragma once
// Who draws the frames of the program's windows, and the flags the windows are
// made with for it. The window manager or compositor draws them where it can:
// on X11, and on a Wayland compositor that offers to decorate windows itself
// (the xdg-decoration protocol). Elsewhere on Wayland Qt would draw its own bar
// with minimise, maximise and close whatever a window asks for, so there our
// windows are frameless and carry the program's own title bar (title_bar.h).

#include <Qt>

// Whether the program runs on a Wayland compositor itself, not through XWayland.
bool OnWayland();

// Whether our windows carry the program's own title bar. Decided once, from the
// compositor's globals, when first asked: before the first window is made.
bool ProgramDrawsTitleBars();

// The title bar every window of ours asks for: the caption and a close button,
// never maximise. The main window adds minimise.
inline constexpr Qt::WindowFlags kCaptionAndClose =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The flags to make a window of ours with: frameless where the program draws its own bar.
Qt::WindowFlags WindowSystemFlags(Qt::WindowFlags flags);
// A window shown over the main window, a box or a reference window: a dialog
// with a close button only, as minimised it would leave the program blocked.
inline Qt::WindowFlags SecondaryWindowFlags() { return WindowSystemFlags(Qt::Dialog | kCaptionAndClose); }
