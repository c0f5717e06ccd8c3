#pragma once
// While a modal window is open, the windows it blocks take no input. A click
// on one of them still makes the window system give it the keyboard, which
// would leave the modal window deaf to Enter and Esc; the keyboard is handed
// back to the modal window, and the window system asked to raise it, where it
// lets a program ask (on Wayland through xdg-activation).

class QGuiApplication;

// Call once, when the application object exists.
void KeepKeyboardWithModalWindows(QGuiApplication& application);
