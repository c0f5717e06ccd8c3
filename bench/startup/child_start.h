#pragma once
// Starts a program as a user would and times its start-up.

#include <chrono>
#include <string>

class WindowWatch;

struct StartupSample {
    bool ok = false;
    std::string error;
    double seconds = 0;          // from just before fork to the window shown
    double viewableSeconds = 0;  // on an X server: until the window is viewable
    double peakRssMb = 0;
};

// On an X server (DISPLAY): until `watch` sees the program's main window
// viewable and painted. The program is the one users run; it is ended then,
// or `keepShown` later, for another observer of the same run.
StartupSample startAndWaitForShownWindow(const std::string& program, WindowWatch& watch, bool drawsText,
                                         std::chrono::milliseconds keepShown = {});

// On the offscreen platform, which has no server to ask: until a probe build
// of the program reports the first paint of a top-level window.
StartupSample startAndWaitForFirstPaint(const std::string& probe);
