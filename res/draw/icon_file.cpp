/*
 * Packs a 32 x 32 image into an icon file with a single entry. Pixels first become two bitmaps,
 * palette indices at 4 bits and a mask at 1 bit; then directory, bitmap header, palette, colours
 * and mask are joined in memory and written at once. The size constants feed the length and offset
 * fields, so they must agree with the bytes appended. A wrong size or colour returns false before
 * the path is opened, which leaves an existing icon as it was.
 */
#include "icon_file.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

// A colour's position is the index stored in the pixels, and this same array is written out as the
// file's palette.
const QRgb kStandardPalette16[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

namespace {

constexpr int kSide = 32;
constexpr int kBitsPerPixel = 4;
constexpr int kColourRowBytes = kSide * kBitsPerPixel / 8;  // already a multiple of 4
constexpr int kMaskRowBytes = 4;                            // 32 bits, padded to 4 bytes
constexpr int kInfoHeaderBytes = 40;
constexpr int kPaletteBytes = 16 * 4;
constexpr int kColourBytes = kColourRowBytes * kSide;
constexpr int kMaskBytes = kMaskRowBytes * kSide;
// File header plus one directory entry, 22 bytes: the offset at which the bitmap header begins.
constexpr int kDirectoryBytes = 6 + 16;

// Low byte first, whatever the machine's own byte order: 40 becomes 28 00 in hex.
void put16(QByteArray& out, unsigned value) {
    out.append(static_cast<char>(value & 0xffu));
    out.append(static_cast<char>((value >> 8) & 0xffu));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value & 0xffffu);
    put16(out, value >> 16);
}

// Alpha is ignored, so a partly transparent pixel is matched by its colour alone and ends up
// opaque.
int paletteIndex(QRgb pixel) {
    for (int i = 0; i < 16; ++i)
        if (qRed(kStandardPalette16[i]) == qRed(pixel) && qGreen(kStandardPalette16[i]) == qGreen(pixel) &&
            qBlue(kStandardPalette16[i]) == qBlue(pixel))
            return i;
    return -1;
}

}  // namespace

bool writeIcon16(const QImage& picture, const QString& path) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != kSide || image.height() != kSide) return false;

    // Rows are stored bottom-up; a set mask bit lets the background through.
    QByteArray colours;
    QByteArray mask;
    for (int y = kSide - 1; y >= 0; --y) {
        std::uint32_t maskRow = 0;
        for (int x = 0; x < kSide; x += 2) {
            // A transparent pixel keeps index 0, black, which together with its set mask bit
            // leaves the background unchanged.
            int pair[2] = {0, 0};
            for (int half = 0; half < 2; ++half) {
                const QRgb pixel = image.pixel(x + half, y);
                if (qAlpha(pixel) == 0) {
                    maskRow |= 0x80000000u >> (x + half);
                    continue;
                }
                pair[half] = paletteIndex(pixel);
                if (pair[half] < 0) return false;
            }
            // Two pixels share a byte, the left one in the high half: indices 9 and 1 give 0x91.
            colours.append(static_cast<char>((pair[0] << 4) | pair[1]));
        }
        // High byte first, unlike put32, because column 0 is the top bit and the leftmost eight
        // pixels must come first.
        for (int shift = 24; shift >= 0; shift -= 8) mask.append(static_cast<char>((maskRow >> shift) & 0xffu));
    }

    QByteArray file;
    // Icon directory with one entry.
    put16(file, 0);
    put16(file, 1);
    put16(file, 1);
    file.append(static_cast<char>(kSide));
    file.append(static_cast<char>(kSide));
    file.append(static_cast<char>(16));  // colours in the palette
    file.append('\0');
    put16(file, 1);  // planes
    put16(file, kBitsPerPixel);
    // 40 + 64 + 512 + 128 = 744 bytes, everything after the directory.
    put32(file, kInfoHeaderBytes + kPaletteBytes + kColourBytes + kMaskBytes);
    put32(file, kDirectoryBytes);
    // Bitmap header: the height counts the colour bitmap and the mask together.
    put32(file, kInfoHeaderBytes);
    put32(file, kSide);
    put32(file, 2 * kSide);
    put16(file, 1);
    put16(file, kBitsPerPixel);
    put32(file, 0);  // uncompressed
    put32(file, kColourBytes + kMaskBytes);
    put32(file, 0);
    put32(file, 0);
    put32(file, 16);
    put32(file, 0);
    for (const QRgb colour : kStandardPalette16) {
        // Palette entries are stored blue, green, red and a zero byte, the reverse of the qRgb
        // arguments.
        file.append(static_cast<char>(qBlue(colour)));
        file.append(static_cast<char>(qGreen(colour)));
        file.append(static_cast<char>(qRed(colour)));
        file.append('\0');
    }
    file.append(colours);
    file.append(mask);

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    return out.write(file) == file.size();
}
