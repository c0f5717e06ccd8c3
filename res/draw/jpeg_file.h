#pragma once
// Writes a picture as a baseline JFIF file with the settings every reference
// picture shares, byte for byte the same on each run.

#include <QImage>
#include <QString>

// `scale` is how many times its normal size the picture is drawn; its density
// grows with it, so that it stands for the same size on paper. Returns false,
// with the reason on stderr, if libjpeg fails or the file cannot be written.
bool writeJpeg(const QImage& picture, const QString& path, int scale = 1);
