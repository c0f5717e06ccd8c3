// JPEG decoding of any bytes: no crash, no undefined behaviour, no leak, and
// either a failure with its reason or a picture whose bytes fill exactly its
// size, the size that its header alone gives too.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "pictures/jpeg_decoder.h"

namespace {

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const jpeg::Result<jpeg::Picture> decoded = jpeg::decode(bytes);
    if (!decoded.value) {
        if (decoded.failure.empty()) finding("failure without a reason");
        return 0;
    }
    const jpeg::Size picture = decoded.value->size;
    const std::uint64_t pixels = std::uint64_t(picture.width) * std::uint64_t(picture.height);
    if (picture.width <= 0 || picture.height <= 0 || pixels > jpeg::kPixelLimit) finding("size out of range");
    if (decoded.value->rgb.size() != pixels * 3) finding("pixel bytes do not fill the size");
    const jpeg::Result<jpeg::Size> header = jpeg::readSize(bytes);
    if (!header.value || !(*header.value == picture)) finding("the header alone gives another size");
    return 0;
}
