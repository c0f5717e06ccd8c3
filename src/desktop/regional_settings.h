#pragma once
// The user's regional settings, as the program takes them from the system.

#include <functional>

// Where the window system reads texts in the C library's character type,
// that type is made UTF-8. Once the application object exists.
void TakeUtf8CharacterType();

// The decimal symbol of the user's regional settings; "." where none can be
// read or where it is not a single byte.
char RegionalDecimalSeparator();

// Calls changed each time the system announces a change of those settings.
// Once the application object exists.
void WatchRegionalSettings(std::function<void()> changed);
