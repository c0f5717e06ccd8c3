#pragma once
// Reads one of the program's built-in pictures.

#include <QImage>
#include <QString>

// The format is the one the file name's suffix names. Qt would otherwise load
// every image plugin installed to ask each whether it reads the file, which
// costs more start-up time than drawing the window.
QImage ReadPicture(const QString& path);
