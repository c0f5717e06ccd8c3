#include "desktop/fonts.h"

// "宋体" and "MS Sans Serif" are Windows' own fonts, found by Qt through the
// system's font list: there is no font configuration to load and nothing to
// draw in their place.

void LoadFontConfiguration() {}

void SubstituteFonts(const QString&) {}
