#pragma once
// While a modal window is open, the windows it blocks take no input. A click
// on one of them still makes the window system give it the keyboard, and Qt
// would then drop every key, leaving the modal window deaf to Enter and Esc.
// So the keys meant for a blocked window go to the modal window that blocks
// it, whatever the window system does, and the window system is asked to give
// the keyboard back to the modal window and raise it, as far as it lets a
// program ask (on Wayland through xdg-activation, named after the click, and
// where the compositor lists its windows to programs, through that list).

// Call once, when the application object exists.
void KeepKeyboardWithModalWindows();
