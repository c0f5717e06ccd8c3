#pragma once
// Writes a 32 x 32 icon file with 16 colours and a transparency mask.

#include <QColor>
#include <QImage>
#include <QString>

// The standard 16-colour palette; an icon's pixels must use these colours only.
extern const QRgb kStandardPalette16[16];

// Fully transparent pixels of `picture` go to the mask; every other pixel must
// match a palette colour exactly. Returns false if a colour does not or the
// file cannot be written.
bool writeIcon16(const QImage& picture, const QString& path);
