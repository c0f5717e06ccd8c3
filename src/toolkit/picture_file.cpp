/*
 * Reads pictures, or just their sizes, choosing the decoder by the file's suffix alone. JPEG files
 * are loaded whole and go to the program's own decoder; others go to QImageReader with the suffix
 * as their format. A failure comes back as a null image or an invalid size.
 */
#include "toolkit/picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <span>

#include "toolkit/jpeg_decoder.h"

namespace {

QByteArray formatOf(const QString& path) {
    return QFileInfo(path).suffix().toLower().toLatin1();
}

bool isJpeg(const QString& path) {
    const QByteArray format = formatOf(path);
    return format == "jpg" || format == "jpeg";
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty data as an empty file; the decoder is left
    // to answer for both.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Borrows the bytes without copying, so the array must outlive the span.
std::span<const unsigned char> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const unsigned char*>(data.constData()), static_cast<std::size_t>(data.size())};
}

QImage readJpeg(const QString& path) {
    const jpeg::Result<jpeg::Picture> decoded = jpeg::decode(bytesOf(contentsOf(path)));
    // A built-in picture that does not decode is a fault of the build; the
    // program runs on without it, and this says why.
    if (!decoded.value) {
        qWarning("%s: %s", qUtf8Printable(path), decoded.failure.c_str());
        return {};
    }
    const jpeg::Picture& picture = *decoded.value;
    QImage image(picture.size.width, picture.size.height, QImage::Format_RGB888);
    // QImage is null when its size is not usable or its memory cannot be had.
    if (image.isNull()) return {};
    // A QImage pads its rows to whole words; the decoder's are unpadded.
    const std::size_t rowBytes = std::size_t(picture.size.width) * 3;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), picture.rgb.data() + rowBytes * std::size_t(y), rowBytes);
    return image;
}

}  // namespace

QImage ReadPicture(const QString& path) {
    if (isJpeg(path)) return readJpeg(path);
    QImageReader reader(path, formatOf(path));
    // Otherwise the reader could settle on another format from the contents.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize ReadPictureSize(const QString& path) {
    if (isJpeg(path)) {
        const jpeg::Result<jpeg::Size> size = jpeg::readSize(bytesOf(contentsOf(path)));
        return size.value ? QSize(size.value->width, size.value->height) : QSize();
    }
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QString DoubleSizePicture(const QString& path) {
    const QFileInfo file(path);
    const QString twice = file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
    return QFile::exists(twice) ? twice : QString();
}
