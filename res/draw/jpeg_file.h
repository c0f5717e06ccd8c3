#pragma once
// Writes a picture as a baseline JFIF file with the settings every reference
// picture shares, byte for byte the same on each run.

#include <QImage>
#include <QString>

// Returns false, with the reason on stderr, if libjpeg fails or the file cannot be written.
bool writeJpeg(const QImage& picture, const QString& path);
