#pragma once
// How the program's windows stand towards the window system. Every window but
// the main form is its transient: the window manager or compositor keeps it
// above the main form and places it over it. No window is ever maximised: the
// windows have one size, and on Wayland a fixed-size window that accepted a
// maximised state would break the protocol and lose its connection.

class QWidget;

// Call before the window is shown; each showing may call it again.
void TakeWindowRole(QWidget* window);

class QString;

// The width a window's inside needs so that its title bar shows the whole
// caption; 0 where the window manager draws title bars to fit. On Wayland Qt
// draws them: the caption centred over the whole bar, cut off by the window
// icon at the left and by three buttons at the right, always drawn.
int CaptionWidth(const QString& caption);
