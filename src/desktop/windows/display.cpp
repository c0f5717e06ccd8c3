#include "desktop/display.h"

// On Windows the desktop is always there and Qt's platform never fails to
// reach it, so there is nothing to watch or to hold back.

void WatchDisplayConnection() {}

void DisplayConnected() {}

std::string NoDisplayMessage() { return "Quenlor could not open its window on this desktop."; }
