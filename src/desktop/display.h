#pragma once
// On X11 and Wayland, without a display Qt ends the process with an abort, a
// core dump and a hint to reinstall. While the application object connects to
// the display, that end is replaced by one plain line on standard error and
// exit code 1. Windows always has its desktop: nothing is watched there.

#include <string>

// Before the application object is made.
void WatchDisplayConnection();
// Once it exists: the messages held back meanwhile go out as usual.
void DisplayConnected();

// The line said when no display could be opened, naming what was tried.
std::string NoDisplayMessage();
