#pragma once
// The start-up steps between the application object and the event loop,
// shared by the program entry and the UI tests so both see the same windows.

// Sets the title, then creates the main window (running its FormCreate) and the
// two reference windows, hidden.
void CreateWindows();
