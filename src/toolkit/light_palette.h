#pragma once
// The program's own colours, the same on every desktop.

#include <QPalette>

// A light palette with every role of every colour group set, so that nothing
// of a desktop's theme or colour scheme shows through: under a dark one the
// silver result fields would get light text and the formula panels a dark
// face under their black formulas. These are the colours of Qt's own light
// palette, the ones the windows show on a light desktop.
QPalette LightPalette();
