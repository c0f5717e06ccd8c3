#include "jpeg_file.h"

#include <QFile>
#include <cstdlib>

#include "jpeg_error_trap.h"

namespace {

// The 12 px bitmap text keeps clean edges from about 90 on; 92 leaves no
// visible ringing at 100 % and keeps the files small.
constexpr int kQuality = 92;
constexpr UINT16 kDotsPerInch = 96;

struct Compressed {
    unsigned char* bytes = nullptr;  // malloc'd by libjpeg
    unsigned long size = 0;
};

// Kept apart from Qt objects: the error trap's longjmp must skip no destructors.
bool compress(const QImage& rgb, UINT16 dotsPerInch, Compressed& out, JpegErrorTrap& trap) {
    jpeg_compress_struct info;
    info.err = armJpegErrorTrap(trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out.bytes, &out.size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    // The integer transform gives the same bytes on every machine; the float one need not.
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;  // still baseline Huffman, with tables fitted to the picture
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    info.X_density = dotsPerInch;
    info.Y_density = dotsPerInch;
    // 2x2 luma to 1x1 chroma is libjpeg's default, but the reader of these
    // pictures is tested for exactly this, so it is not left to the library.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int chroma = 1; chroma <= 2; ++chroma) {
        info.comp_info[chroma].h_samp_factor = 1;
        info.comp_info[chroma].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression only reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool writeJpeg(const QImage& picture, const QString& path, int scale) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    Compressed out;
    JpegErrorTrap trap;
    const bool ok = compress(rgb, static_cast<UINT16>(kDotsPerInch * scale), out, trap);
    const QByteArray bytes =
        ok ? QByteArray(reinterpret_cast<const char*>(out.bytes), qsizetype(out.size)) : QByteArray();
    std::free(out.bytes);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), trap.message);
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
