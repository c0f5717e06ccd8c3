#pragma once
// Reads an icon file of palette colours with a transparency mask (1, 4 or
// 8 bits a pixel, as the program icon is stored) without Qt's icon reader:
// that one loads a plugin and builds colour tables for a 32 x 32 picture,
// which costs more start-up time and memory than the picture itself.

#include <QByteArray>
#include <QImage>

// The first picture of the file as ARGB32; null when the file holds no such
// picture (then Qt's own reader may still read it).
QImage ReadPaletteIcon(const QByteArray& file);
