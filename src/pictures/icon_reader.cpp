/*
 * Decodes the first image of an icon file straight from its bytes. The directory entry leads to a
 * bitmap header, behind which lie the palette, the colour rows and the one-bit mask rows. The
 * sizes are checked against the file's length before the pixel loop, which reads through raw
 * pointers. Anything that does not fit gives a null image.
 */
#include "pictures/icon_reader.h"

#include <cstdint>

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

// Little-endian numbers, byte by byte: the callers have checked the bounds.
std::uint32_t littleEndian(const QByteArray& data, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    // From the highest byte down: bytes 28 01 (hex) give 0x01, then 0x0128.
    for (int byte = bytes - 1; byte >= 0; --byte) value = (value << 8) | static_cast<unsigned char>(data.at(at + byte));
    return value;
}
std::uint32_t u32(const QByteArray& data, qsizetype at) { return littleEndian(data, at, 4); }
std::uint16_t u16(const QByteArray& data, qsizetype at) {
    return static_cast<std::uint16_t>(littleEndian(data, at, 2));
}

// Bytes in a bitmap row: rows are padded to whole 32-bit words.
qsizetype rowBytes(int width, int bits) { return ((qsizetype(width) * bits + 31) / 32) * 4; }

}  // namespace

QImage ReadPaletteIcon(const QByteArray& file) {
    if (file.size() < kDirectorySize + kEntrySize || u16(file, 0) != 0 || u16(file, 2) != 1 || u16(file, 4) < 1)
        return {};
    const qsizetype offset = u32(file, kDirectorySize + 12);
    // The whole header must fit, as the reads below do not check again. Where qsizetype has 32
    // bits, a huge offset turns negative.
    if (offset < 0 || offset > file.size() - kInfoHeaderSize) return {};
    const qsizetype header = offset;
    const auto width = qint32(u32(file, header + 4));
    const auto doubledHeight = qint32(u32(file, header + 8));  // the picture and its mask
    const int bits = u16(file, header + 14);
    const std::uint32_t compression = u32(file, header + 16);
    if (u32(file, header) != kInfoHeaderSize || compression != 0 || (bits != 1 && bits != 4 && bits != 8) ||
        width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 || doubledHeight % 2 != 0)
        return {};
    const int height = doubledHeight / 2;
    const std::uint32_t used = u32(file, header + 32);
    // Zero, or a count too large for the depth, means a full palette: 16 colours at 4 bits.
    const int colours = used != 0 && used <= (1u << bits) ? int(used) : 1 << bits;

    const qsizetype palette = header + kInfoHeaderSize;
    const qsizetype pixels = palette + qsizetype(colours) * 4;
    const qsizetype mask = pixels + rowBytes(width, bits) * height;
    // The mask lies last, so this covers palette and pixels too.
    if (mask + rowBytes(width, 1) * height > file.size()) return {};

    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull()) return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up.
        const unsigned char* row = bytes + pixels + rowBytes(width, bits) * (height - 1 - y);
        const unsigned char* maskRow = bytes + mask + rowBytes(width, 1) * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // The leftmost pixel has the highest bits: at 4 bits, x = 3 gives bit 12, so byte 1
            // shifted by 0, its low half.
            const int index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
            const bool transparent = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            // With a short palette, an index past its end would read pixel bytes as a colour.
            if (transparent || index >= colours) {
                out[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const unsigned char* colour = bytes + palette + qsizetype(index) * 4;  // blue, green, red, unused
            out[x] = qRgb(colour[2], colour[1], colour[0]);
        }
    }
    return picture;
}
