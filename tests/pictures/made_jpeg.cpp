/*
 * Encodes a known picture in memory, so that a decoder's output can be compared with colours
 * worked out apart from it. The picture is a grid of solid squares: blockColour picks a square's
 * colour from a fixed palette, and make asks it for each pixel, row by row, while feeding libjpeg.
 * The layout changes only how those pixels are stored, through settings that have to be in place
 * before compression starts.
 */
#include "made_jpeg.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace made_jpeg {
namespace {

constexpr Rgb kColours[] = {
    {255, 255, 255}, {0, 0, 0},       {230, 40, 30},  {40, 180, 60},  {30, 60, 220},
    {250, 150, 40},  {190, 190, 190}, {240, 230, 60}, {140, 60, 170}, {60, 200, 210},
};
constexpr int kColourCount = sizeof kColours / sizeof kColours[0];

// Grey, one coefficient at a time, each first at 8 bits short and then refined bit by bit.
std::vector<jpeg_scan_info> scanPerCoefficientAndBit() {
    constexpr int kShortBits = 8;
    // The opening scan carries the DC coefficient alone at full precision. The loop adds 63
    // coefficients of 1 first scan and 8 refinements each, so the script has 1 + 63 * 9 = 568
    // scans.
    std::vector<jpeg_scan_info> scans{{1, {0}, 0, 0, 0, 0}};
    for (int coefficient = 1; coefficient < 64; ++coefficient) {
        scans.push_back({1, {0}, coefficient, coefficient, 0, kShortBits});
        for (int bit = kShortBits; bit > 0; --bit) scans.push_back({1, {0}, coefficient, coefficient, bit, bit - 1});
    }
    return scans;
}

}  // namespace

// Pixel (40, 20) lies in block (2, 1): (2 * 3 + 1 * 7) % 10 = 3, the green. Neighbours always
// differ, since a step right adds 3 and a step down 7. Coordinates must not be negative.
Rgb blockColour(int x, int y) { return kColours[(x / kBlock * 3 + y / kBlock * 7) % kColourCount]; }

Rgb greyOf(const Rgb& colour) {
    // Weights add up to 1000 and 500 rounds to nearest: {230, 40, 30} gives 96170 / 1000 = 96.
    const int luminance = (299 * colour[0] + 587 * colour[1] + 114 * colour[2] + 500) / 1000;
    return {luminance, luminance, luminance};
}

std::vector<unsigned char> make(int width, int height, Layout layout) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // a fault here is the test's own: libjpeg may end the run
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // Declared outside the switch because info.scan_info only points into it, and libjpeg reads
    // the script until compression finishes.
    const std::vector<jpeg_scan_info> scans = scanPerCoefficientAndBit();
    switch (layout) {
        case Layout::Baseline: break;
        case Layout::FullChroma: info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1; break;
        case Layout::Progressive: jpeg_simple_progression(&info); break;
        case Layout::Grey: jpeg_set_colorspace(&info, JCS_GRAYSCALE); break;
        case Layout::ManyScans:
            jpeg_set_colorspace(&info, JCS_GRAYSCALE);
            info.scan_info = scans.data();
            info.num_scans = static_cast<int>(scans.size());
            break;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(std::size_t(width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            const Rgb colour = blockColour(x, y);
            for (int channel = 0; channel < 3; ++channel)
                row[std::size_t(x) * 3 + std::size_t(channel)] =
                    static_cast<unsigned char>(colour[std::size_t(channel)]);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Only finishing the compression settles data and size. The buffer came from malloc inside
    // libjpeg, hence the copy and then free.
    std::vector<unsigned char> made(data, data + size);
    std::free(data);
    return made;
}

}  // namespace made_jpeg
