#include "pictures/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <type_traits>
#include <utility>

// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace jpeg {
namespace {

static_assert(BITS_IN_JSAMPLE == 8, "one byte a sample");

// Each scan of progressive data is another pass over the whole image; no
// encoder writes more than a few dozen, crafted data can hold thousands.
constexpr int kScanLimit = 500;

// libjpeg's own working memory; the largest it needs within the pixel limit
// (a progressive picture's coefficients) stays below this.
constexpr long kWorkingMemoryLimit = 256L * 1024 * 1024;

struct Failure {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it points to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};
static_assert(std::is_standard_layout_v<Failure>);

Failure& failureOf(j_common_ptr info) { return *reinterpret_cast<Failure*>(info->err); }

[[noreturn]] void refuse(Failure& failure, const char* why) {
    std::snprintf(failure.message, sizeof failure.message, "%s", why);
    std::longjmp(failure.jump, 1);
}

[[noreturn]] void failAtError(j_common_ptr info) {
    Failure& failure = failureOf(info);
    (*info->err->format_message)(info, failure.message);
    std::longjmp(failure.jump, 1);
}

// Negative levels are warnings: libjpeg has found damage and means to go on.
void failAtWarning(j_common_ptr info, int level) {
    if (level < 0) failAtError(info);
}

void stayQuiet(j_common_ptr) {}

void limitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kScanLimit)
        refuse(failureOf(info), "Too many scans in the JPEG data");
}

// libjpeg's state and memory, freed on destruction. It lives in the frame
// that calls the functions below, outside the stretch a failure jumps over.
struct Decompression {
    jpeg_decompress_struct info{};
    Failure failure{};
    jpeg_progress_mgr progress{};

    Decompression() {
        info.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = failAtError;
        failure.manager.emit_message = failAtWarning;
        failure.manager.output_message = stayQuiet;
        progress.progress_monitor = limitScans;
    }
    ~Decompression() { jpeg_destroy_decompress(&info); }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;
};

// Each of these two sets the jump target for its own libjpeg calls and holds
// nothing with a destructor, so a failure's jump skips none; they return false then.

bool readHeader(Decompression& d, std::span<const unsigned char> data) {
    if (setjmp(d.failure.jump) != 0) return false;
    jpeg_create_decompress(&d.info);  // clears every field but the error manager
    d.info.progress = &d.progress;
    d.info.mem->max_memory_to_use = kWorkingMemoryLimit;
    // Reads within the buffer only; asked for more, it warns of the premature end.
    jpeg_mem_src(&d.info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) refuse(d.failure, "No image in the JPEG data");
    if (std::uint64_t{d.info.image_width} * d.info.image_height > kPixelLimit) {
        char why[JMSG_LENGTH_MAX];
        std::snprintf(why, sizeof why, "JPEG image of %u x %u pixels is larger than the limit", d.info.image_width,
                      d.info.image_height);
        refuse(d.failure, why);
    }
    return true;
}

bool decompressInto(Decompression& d, std::span<unsigned char> rgb) {
    if (setjmp(d.failure.jump) != 0) return false;
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    const std::size_t stride = std::size_t{d.info.output_width} * 3;
    if (d.info.output_components != 3 || stride * d.info.output_height != rgb.size())
        refuse(d.failure, "JPEG output of an unexpected shape");
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = rgb.data() + stride * d.info.output_scanline;
        // Only a suspending data source reads no line, and the memory source never suspends.
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) refuse(d.failure, "JPEG data source suspended");
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

Size sizeOf(const jpeg_decompress_struct& info) {
    return {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
}

}  // namespace

Result<Size> readSize(std::span<const unsigned char> data) {
    Decompression d;
    if (!readHeader(d, data)) return {std::nullopt, d.failure.message};
    return {sizeOf(d.info), {}};
}

Result<Picture> decode(std::span<const unsigned char> data) {
    Decompression d;
    if (!readHeader(d, data)) return {std::nullopt, d.failure.message};
    const Size size = sizeOf(d.info);
    std::vector<unsigned char> rgb(std::size_t(size.width) * std::size_t(size.height) * 3);
    if (!decompressInto(d, rgb)) return {std::nullopt, d.failure.message};
    return {Picture{size, std::move(rgb)}, {}};
}

}  // namespace jpeg
