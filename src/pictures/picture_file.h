#pragma once
// Reads one of the program's built-in pictures.

#include <QImage>
#include <QSize>
#include <QString>

// The format is the one the file name's suffix names. Qt would otherwise load
// every image plugin installed to ask each whether it reads the file, which
// costs more start-up time than drawing the window. JPEG pictures go through
// our decoder over libjpeg, never Qt's plugin. Null when it cannot be read.
QImage ReadPicture(const QString& path);

// The size from the file's header alone; invalid when it cannot be read.
QSize ReadPictureSize(const QString& path);

// The same picture drawn at twice the size ("name@2x.bmp" for "name.bmp"),
// or empty when there is none.
QString DoubleSizePicture(const QString& path);
