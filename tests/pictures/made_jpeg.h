#pragma once
// JPEG data made with libjpeg's encoder from a pattern of solid blocks, so
// that a test knows every pixel the decoder should give.

#include <array>
#include <vector>

namespace made_jpeg {

enum class Layout {
    Baseline,     // one scan, chroma at half width and height, as the program's pictures
    FullChroma,   // one scan, chroma at full size
    Progressive,  // libjpeg's standard script of several scans
    Grey,         // one component
    ManyScans,    // grey, progressive, one scan for each coefficient and bit: over 500 scans
};

inline constexpr int kBlock = 16;  // a whole chroma block at half size, so block colours stay clean

using Rgb = std::array<int, 3>;

// The colour of the block holding a pixel.
Rgb blockColour(int x, int y);
// What a grey picture holds there: the colour's luminance on all three channels.
Rgb greyOf(const Rgb& colour);

std::vector<unsigned char> make(int width, int height, Layout layout);

}  // namespace made_jpeg
