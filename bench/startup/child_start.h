#pragma once
// Starts a probe build of a program and waits for its first paint.

#include <string>

struct StartupSample {
    bool ok = false;
    std::string error;
    double seconds = 0;  // from just before fork to the first-paint byte
    double peakRssMb = 0;
};

// platform: the Qt platform plugin, "offscreen" or "xcb" (which needs DISPLAY).
StartupSample startAndWaitForFirstPaint(const std::string& program, const std::string& platform);
