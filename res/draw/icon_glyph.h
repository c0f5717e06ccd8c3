#pragma once
// The program icon: the character 电 in bright red with a dark-red shadow on
// transparent. Each size is drawn on its own pixel grid, so that every stroke
// is sharp; no size is scaled from another.

#include <QImage>

// Up to 32 pixels the icon has no partial transparency and only the two reds,
// as a 16-colour icon file needs; larger sizes smooth the curves of the hook.
QImage drawProgramIconAt(int side);
