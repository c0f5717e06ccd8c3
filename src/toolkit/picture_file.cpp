#include "toolkit/picture_file.h"

#include <QFileInfo>
#include <QImageReader>

QImage ReadPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
