#pragma once
// The start-up steps between the application object and the event loop,
// shared by the program entry and the UI tests so both see the same windows.

#include <functional>

// Sets the title, then creates the main window (running its FormCreate) and the
// two reference windows, hidden.
void CreateWindows();

// The program's start: the floating-point environment, the application object
// (given no command line) and the windows; then `run`, whose result is the
// exit code. The application object lives until `run` returns.
int StartProgram(const std::function<int()>& run);
