#include "pictures/picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <span>

#include "pictures/icon_reader.h"
#include "pictures/jpeg_decoder.h"

namespace {

QByteArray formatOf(const QString& path) { return QFileInfo(path).suffix().toLower().toLatin1(); }

bool isJpeg(const QString& path) {
    const QByteArray format = formatOf(path);
    return format == "jpg" || format == "jpeg";
}

// A file's bytes where they lie, for a built-in picture in the program's own
// pages: reading the size then touches the header alone, not the whole file.
class FileBytes {
public:
    explicit FileBytes(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::ReadOnly)) return;
        if (const uchar* mapped = file_.map(0, file_.size())) {
            bytes_ = {mapped, static_cast<std::size_t>(file_.size())};
            return;
        }
        copy_ = file_.readAll();
        bytes_ = {reinterpret_cast<const unsigned char*>(copy_.constData()), static_cast<std::size_t>(copy_.size())};
    }
    std::span<const unsigned char> bytes() const { return bytes_; }

private:
    QFile file_;
    QByteArray copy_;
    std::span<const unsigned char> bytes_;
};

QImage readJpeg(const QString& path) {
    const jpeg::Result<jpeg::Picture> decoded = jpeg::decode(FileBytes(path).bytes());
    // A built-in picture that does not decode is a fault of the build; the
    // program runs on without it, and this says why.
    if (!decoded.value) {
        qWarning("%s: %s", qUtf8Printable(path), decoded.failure.c_str());
        return {};
    }
    const jpeg::Picture& picture = *decoded.value;
    QImage image(picture.size.width, picture.size.height, QImage::Format_RGB888);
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
    if (formatOf(path) == "ico") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            if (QImage icon = ReadPaletteIcon(file.readAll()); !icon.isNull()) return icon;
        }
    }
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize ReadPictureSize(const QString& path) {
    if (isJpeg(path)) {
        const jpeg::Result<jpeg::Size> size = jpeg::readSize(FileBytes(path).bytes());
        return size.value ? QSize(size.value->width, size.value->height) : QSize();
    }
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QString DoubleSizePicture(const QString& path) {
    const QFileInfo file(path);
    const QString twice =
        file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
    return QFile::exists(twice) ? twice : QString();
}
