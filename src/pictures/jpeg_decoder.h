#pragma once
// JPEG data held in memory, decoded with libjpeg to RGB at full size. Any
// data, however broken, ends in a picture or a failure: libjpeg neither
// prints nor ends the process. Data that libjpeg would patch up and pass
// (a premature end it fills with grey, a corrupt segment it warns about)
// is a failure too.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace jpeg {

// Far above the program's pictures (under 1.1 megapixels), far below what
// would exhaust memory; a header claiming more is refused before decoding.
inline constexpr std::uint64_t kPixelLimit = std::uint64_t{1} << 24;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Picture {
    Size size;
    std::vector<unsigned char> rgb;  // top row first, 3 bytes a pixel, rows unpadded
};

// A value, or in failure libjpeg's words (or ours) for why there is none.
template <class T>
struct Result {
    std::optional<T> value;
    std::string failure;
};

// From the header alone; the image data is not looked at.
Result<Size> readSize(std::span<const unsigned char> data);

Result<Picture> decode(std::span<const unsigned char> data);

}  // namespace jpeg
