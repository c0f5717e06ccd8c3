#pragma once
// How the program's windows stand towards the window system. Every window but
// the main form is its transient: the window manager or compositor keeps it
// above the main form and places it over it. No window is ever maximised: the
// windows have one size, and on Wayland a fixed-size window that accepted a
// maximised state would break the protocol and lose its connection.

class QWidget;
class QWindow;

// The window the others stand over; the application names it once.
void SetMainWindow(QWidget* window);

// Call before the window is shown; each showing may call it again. A window
// made with WindowSystemFlags (window_frames.h) gets its own title bar here.
void TakeWindowRole(QWidget* window);

// TakeWindowRole for a box (a prompt, a message, the help key's box): it also
// asks for close alone where the window manager offers minimise anyway.
void TakeBoxRole(QWidget* box);

// Each platform's part of TakeWindowRole, before the window stands over the
// main window: the window exists in the window system afterwards.
void TakePlatformWindowRole(QWidget* window);

// Puts a shown window on top of the others and gives it the keyboard, as far
// as the window system lets a program ask for that.
void BringToFront(QWindow* window);
