/*
 * Feeds jpeg::decode and jpeg::readSize with pictures built in memory, so no image files are
 * needed. Sound pictures in several layouts must come back with the right size and block colours.
 * Small helpers then patch, cut or extend a shared baseline picture to make damaged data, which
 * must be refused with a failure text. Flipped bytes may go either way, but whatever is returned
 * must be consistent. Both calls give a result with an optional value, and a failure text when it
 * is absent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "made_jpeg.h"
#include "pictures/jpeg_decoder.h"

namespace {

using Bytes = std::vector<unsigned char>;
using made_jpeg::Layout;

// Both sides are multiples of 16, so whole coding blocks fill the picture even when chroma is
// halved. The small size also keeps the tests that decode once or more per byte affordable.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Built at the first call and then shared, so it is ready whenever gtest asks for the rows of
// refusedCases. Callers that alter it work on a copy.
const Bytes& baseline() {
    static const Bytes made = made_jpeg::make(kWidth, kHeight, Layout::Baseline);
    return made;
}

// Where the first marker of a kind begins (its 0xFF), or the end.
std::size_t markerAt(const Bytes& data, unsigned char kind) {
    // Writing at + 1 < size() keeps empty data from wrapping below zero. This is a plain byte
    // search that does not step over segments, so the same pair inside a payload would match as
    // well.
    for (std::size_t at = 0; at + 1 < data.size(); ++at)
        if (data[at] == 0xFF && data[at + 1] == kind) return at;
    return data.size();
}

// Works on baseline data only, as progressive pictures open their frame with 0xC2. The marker must
// be present, since the writes below are not checked against the end.
Bytes withSize(Bytes data, int width, int height) {
    const std::size_t frame = markerAt(data, 0xC0);  // length 2, precision 1, then height and width
    // JPEG stores sizes with the high byte first: 4097 is 0x1001 and becomes 0x10, 0x01. Values
    // above 65535 would lose their upper bits.
    data[frame + 5] = static_cast<unsigned char>(height >> 8);
    data[frame + 6] = static_cast<unsigned char>(height);
    data[frame + 7] = static_cast<unsigned char>(width >> 8);
    data[frame + 8] = static_cast<unsigned char>(width);
    return data;
}

// The extra bytes go in front of the byte at the given position, which may be at most the size of
// the data.
Bytes inserted(Bytes data, std::size_t at, const Bytes& extra) {
    data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
    return data;
}

// Any outcome is allowed but a crash or an inconsistent picture.
void expectCleanOutcome(const Bytes& data) {
    const auto decoded = jpeg::decode(data);
    if (!decoded.value) {
        EXPECT_FALSE(decoded.failure.empty());
        return;
    }
    const jpeg::Size size = decoded.value->size;
    ASSERT_GT(size.width, 0);
    ASSERT_GT(size.height, 0);
    // The product is taken in 64 bits because a damaged header can claim 65535 on both sides,
    // which overflows an int.
    EXPECT_LE(std::uint64_t(size.width) * std::uint64_t(size.height), jpeg::kPixelLimit);
    // Three bytes per pixel, with no padding between rows.
    EXPECT_EQ(decoded.value->rgb.size(), std::size_t(size.width) * std::size_t(size.height) * 3);
}

struct MadeCase {
    const char* name;
    Layout layout;
    bool grey;
};

class MadePicture : public testing::TestWithParam<MadeCase> {};

TEST_P(MadePicture, DecodesEveryBlockInItsColour) {
    const Bytes data = made_jpeg::make(kWidth, kHeight, GetParam().layout);
    const auto decoded = jpeg::decode(data);
    ASSERT_TRUE(decoded.value) << decoded.failure;
    ASSERT_EQ(decoded.value->size, (jpeg::Size{kWidth, kHeight}));
    ASSERT_EQ(decoded.value->rgb.size(), std::size_t(kWidth * kHeight * 3));
    // Samples the middle of each block, since lossy coding and halved chroma mix colours along the
    // edges.
    for (int y = made_jpeg::kBlock / 2; y < kHeight; y += made_jpeg::kBlock) {
        for (int x = made_jpeg::kBlock / 2; x < kWidth; x += made_jpeg::kBlock) {
            made_jpeg::Rgb expected = made_jpeg::blockColour(x, y);
            if (GetParam().grey) expected = made_jpeg::greyOf(expected);
            const unsigned char* pixel = &decoded.value->rgb[std::size_t((y * kWidth + x) * 3)];
            // The margin of 8 allows for loss in quantising and in the colour conversion.
            for (std::size_t channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(pixel[channel], expected[channel], 8) << "at " << x << ", " << y << " channel " << channel;
        }
    }
    const auto size = jpeg::readSize(data);
    ASSERT_TRUE(size.value) << size.failure;
    EXPECT_EQ(*size.value, (jpeg::Size{kWidth, kHeight}));
}

// The row names become part of the test names, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, MadePicture,
                         testing::Values(MadeCase{"Baseline", Layout::Baseline, false},
                                         MadeCase{"FullChroma", Layout::FullChroma, false},
                                         MadeCase{"Progressive", Layout::Progressive, false},
                                         MadeCase{"Grey", Layout::Grey, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The size is known before the image data is looked at: a picture cut off
// after its header still gives it, and only decoding fails.
TEST(JpegHeader, GivesTheSizeWithoutTheImageData) {
    const Bytes& data = baseline();
    // A scan header for three components takes 14 bytes with its marker: 2 for the marker and 12
    // for the segment. The cut therefore falls where the compressed data would begin.
    const Bytes header(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(markerAt(data, 0xDA) + 14));
    const auto size = jpeg::readSize(header);
    ASSERT_TRUE(size.value) << size.failure;
    EXPECT_EQ(*size.value, (jpeg::Size{kWidth, kHeight}));
    EXPECT_FALSE(jpeg::decode(header).value);
}

struct Refused {
    const char* name;
    Bytes data;
    bool headerReadable;  // the damage lies beyond the header
};

std::ostream& operator<<(std::ostream& out, const Refused& refused) { return out << refused.name; }

class RefusedData : public testing::TestWithParam<Refused> {};

TEST_P(RefusedData, FailsCleanly) {
    const Refused& refused = GetParam();
    const auto decoded = jpeg::decode(refused.data);
    EXPECT_FALSE(decoded.value);
    EXPECT_FALSE(decoded.failure.empty());
    // Checks both directions: readSize must succeed where only later data is damaged and fail
    // where the header itself is.
    EXPECT_EQ(jpeg::readSize(refused.data).value.has_value(), refused.headerReadable);
}

std::vector<Refused> refusedCases() {
    const Bytes& data = baseline();
    // The scan marker separates the two kinds of damage. Offset 40 past it lies beyond the scan
    // header, so bytes inserted there leave the size readable.
    const std::size_t scan = markerAt(data, 0xDA);
    // NoEndMarker drops just the final two bytes. JustOverTheLimit claims 4097 x 4096, which is
    // 4096 pixels more than a 4096 square. The picture with too many scans has a sound header, so
    // its size can be read and only decoding refuses it.
    return {
        {"Empty", {}, false},
        {"Bitmap", {'B', 'M', 0x36, 0x10, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0}, false},
        {"StartMarkerOnly", {0xFF, 0xD8}, false},
        {"StartAndEndOnly", {0xFF, 0xD8, 0xFF, 0xD9}, false},
        {"NoEndMarker", Bytes(data.begin(), data.end() - 2), true},
        {"GarbageBeforeAMarker", inserted(data, markerAt(data, 0xC4), {0x12, 0x34, 0x56}), false},
        {"GarbageInTheImageData", inserted(data, scan + 40, {0xFF, 0xD0}), true},
        {"ZeroWidth", withSize(data, 0, kHeight), false},
        {"HugeSize", withSize(data, 60000, 60000), false},
        {"JustOverTheLimit", withSize(data, 4097, 4096), false},
        {"MoreThan500Scans", made_jpeg::make(16, 16, Layout::ManyScans), true},
    };
}

INSTANTIATE_TEST_SUITE_P(Malformed, RefusedData, testing::ValuesIn(refusedCases()),
                         [](const auto& row) { return std::string(row.param.name); });

// The limit is checked on the header's word, before the pixels are allocated.
TEST(JpegHeader, HugeSizeIsRefusedByTheLimit) {
    const auto decoded = jpeg::decode(withSize(baseline(), 60000, 60000));
    ASSERT_FALSE(decoded.value);
    // The dimensions in the message tie the refusal to the claimed size; the image data does not
    // match that size either and could fail for another reason.
    EXPECT_NE(decoded.failure.find("60000 x 60000"), std::string::npos) << decoded.failure;
}

// libjpeg would fill a premature end with grey and call it a picture.
TEST(JpegDecoder, EveryTruncationFails) {
    const Bytes& data = baseline();
    // Stops one byte short of the full length, as the whole picture decodes.
    for (std::size_t length = 0; length < data.size(); ++length) {
        const Bytes cut(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(jpeg::decode(cut).value) << "cut at " << length << " of " << data.size();
    }
}

TEST(JpegDecoder, CorruptedCopiesFailOrDecodeWhole) {
    // Progressive data spreads the picture over several scans, so damage there reaches decoding
    // steps that baseline data does not use.
    for (const Layout layout : {Layout::Baseline, Layout::Progressive}) {
        const Bytes data = made_jpeg::make(kWidth, kHeight, layout);
        for (std::size_t at = 0; at < data.size(); ++at) {
            // The masks change the lowest bit, the highest bit and all bits. The last turns 0xFF
            // into 0x00 and back, which destroys markers or creates new ones.
            for (const int flip : {0x01, 0x80, 0xFF}) {
                Bytes corrupted = data;
                corrupted[at] = static_cast<unsigned char>(corrupted[at] ^ flip);
                // Names the byte and mask in failures raised inside expectCleanOutcome, which
                // knows neither.
                SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << flip);
                expectCleanOutcome(corrupted);
            }
        }
    }
}

TEST(JpegDecoder, RandomBytesFail) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        Bytes data(random() % 4096);
        for (unsigned char& byte : data) byte = static_cast<unsigned char>(random());
        // Every other round starts with the JPEG start marker, so the random bytes get past the
        // first check. The length may be 0 or 1, hence the size test, and the comma keeps both
        // writes under it.
        if (round % 2 == 0 && data.size() >= 2) data[0] = 0xFF, data[1] = 0xD8;
        EXPECT_FALSE(jpeg::decode(data).value) << "round " << round;
    }
}

}  // namespace
