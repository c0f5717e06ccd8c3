// The two reference pictures as stored: baseline JFIF files as libjpeg reads
// them, with the colours of their content where a reader looks for them.
// Places are found by scanning, so that a change of layout needs no change here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "jpeg_error_trap.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readPicture(const std::string& name) {
    std::ifstream file(std::string(QUENLOR_PICTURES_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct Rgb {
    int r, g, b;
};

struct Decoded {
    JDIMENSION width = 0, height = 0;
    int precision = 0;
    int components = 0;
    J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
    int hSampling[3] = {}, vSampling[3] = {};
    bool progressive = false, arithmetic = false;
    bool jfif = false;
    int densityUnit = 0, xDensity = 0, yDensity = 0;
    long warnings = 0;
    std::vector<unsigned char> rgb;

    Rgb at(int x, int y) const {
        const unsigned char* pixel = &rgb[(std::size_t(y) * width + std::size_t(x)) * 3];
        return {pixel[0], pixel[1], pixel[2]};
    }
};

// The trap's longjmp lands here; this frame owns no C++ object it could skip.
bool decode(const Bytes& bytes, Decoded& out, JpegErrorTrap& trap) {
    jpeg_decompress_struct info;
    info.err = armJpegErrorTrap(trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    out.width = info.image_width;
    out.height = info.image_height;
    out.precision = info.data_precision;
    out.components = info.num_components;
    out.colourSpace = info.jpeg_color_space;
    for (int c = 0; c < info.num_components && c < 3; ++c) {
        out.hSampling[c] = info.comp_info[c].h_samp_factor;
        out.vSampling[c] = info.comp_info[c].v_samp_factor;
    }
    out.progressive = info.progressive_mode;
    out.arithmetic = info.arith_code;
    out.jfif = info.saw_JFIF_marker;
    out.densityUnit = info.density_unit;
    out.xDensity = info.X_density;
    out.yDensity = info.Y_density;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.rgb.resize(std::size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &out.rgb[std::size_t(info.output_scanline) * info.output_width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    out.warnings = info.err->num_warnings;
    jpeg_destroy_decompress(&info);
    return true;
}

// The marker of the first frame header (SOF0 to SOF15), or -1 if a scan comes first.
int frameMarker(const Bytes& bytes) {
    std::size_t at = 2;  // past the start-of-image marker
    while (at + 4 <= bytes.size() && bytes[at] == 0xff) {
        const int marker = bytes[at + 1];
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) return marker;
        if (marker == 0xda) return -1;
        at += 2 + (std::size_t(bytes[at + 2]) << 8 | bytes[at + 3]);
    }
    return -1;
}

struct Stored {
    const char* name;
    const char* testName;
    JDIMENSION width, height;
    int dotsPerInch;  // twice as many in the twin, which stands for the same size
};

void PrintTo(const Stored& stored, std::ostream* out) { *out << stored.name; }

constexpr Stored kPictures[] = {
    {"capacitor_basics.jpg", "CapacitorBasics", 412, 581, 96},
    {"colour_bands.jpg", "ColourBands", 363, 752, 96},
    {"capacitor_basics@2x.jpg", "CapacitorBasics2x", 824, 1162, 192},
    {"colour_bands@2x.jpg", "ColourBands2x", 726, 1504, 192},
};

Decoded decodeStored(const char* name) {
    const Bytes bytes = readPicture(name);
    Decoded decoded;
    JpegErrorTrap trap;
    EXPECT_FALSE(bytes.empty()) << name << " is missing";
    EXPECT_TRUE(decode(bytes, decoded, trap)) << name << ": " << trap.message;
    EXPECT_EQ(decoded.warnings, 0) << name << " is damaged";
    return decoded;
}

// --- Colours, as the decoded pixels of the content show them.

bool isWhite(Rgb p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool isInk(Rgb p) { return p.r < 100 && p.g < 100 && p.b < 100; }
bool isOrange(Rgb p) { return p.r > 220 && p.g > 120 && p.g < 190 && p.b < 70; }
bool isGrey(Rgb p) { return std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12 && p.r > 170 && p.r < 225; }
// Thin blue strokes come back darkened and paler once the colour is halved in resolution.
bool isBlue(Rgb p) { return p.b > p.r + 60 && p.b > p.g + 60; }
bool isNear(Rgb p, Rgb q) { return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 60; }

template <typename Colour>
int countInRow(const Decoded& picture, int y, Colour colour, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = int(picture.width);
    int count = 0;
    for (int x = x0; x < x1; ++x) count += colour(picture.at(x, y)) ? 1 : 0;
    return count;
}

// Runs of consecutive rows in [y0, y1) that pass `rowPasses`, as [first, last] pairs.
template <typename RowTest>
std::vector<std::pair<int, int>> rowGroups(int y0, int y1, RowTest rowPasses) {
    std::vector<std::pair<int, int>> groups;
    for (int y = y0; y < y1; ++y) {
        if (!rowPasses(y)) continue;
        if (!groups.empty() && groups.back().second == y - 1) groups.back().second = y;
        else groups.push_back({y, y});
    }
    return groups;
}

// --- The files.

class StoredPicture : public testing::TestWithParam<Stored> {};

TEST_P(StoredPicture, IsBaselineJfifWithHalvedChroma) {
    const Stored& stored = GetParam();
    const Bytes bytes = readPicture(stored.name);
    ASSERT_FALSE(bytes.empty()) << stored.name << " is missing";
    EXPECT_EQ(frameMarker(bytes), 0xc0) << "not a baseline frame (SOF0)";
    const Decoded picture = decodeStored(stored.name);
    EXPECT_FALSE(picture.progressive);
    EXPECT_FALSE(picture.arithmetic);
    EXPECT_EQ(picture.precision, 8);
    EXPECT_TRUE(picture.jfif);
    EXPECT_EQ(picture.densityUnit, 1);  // dots per inch
    EXPECT_EQ(picture.xDensity, stored.dotsPerInch);
    EXPECT_EQ(picture.yDensity, stored.dotsPerInch);
    EXPECT_EQ(picture.components, 3);
    EXPECT_EQ(picture.colourSpace, JCS_YCbCr);
    EXPECT_EQ(picture.hSampling[0], 2);
    EXPECT_EQ(picture.vSampling[0], 2);
    for (int chroma = 1; chroma <= 2; ++chroma) {
        EXPECT_EQ(picture.hSampling[chroma], 1) << "component " << chroma;
        EXPECT_EQ(picture.vSampling[chroma], 1) << "component " << chroma;
    }
    EXPECT_EQ(picture.width, stored.width);
    EXPECT_EQ(picture.height, stored.height);
}

TEST_P(StoredPicture, IsOnWhite) {
    const Decoded picture = decodeStored(GetParam().name);
    ASSERT_FALSE(picture.rgb.empty());
    const int right = int(picture.width) - 1, bottom = int(picture.height) - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
        EXPECT_TRUE(isWhite(picture.at(x, y))) << "corner " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(ReferencePictures, StoredPicture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Stored>& tested) { return tested.param.testName; });

// A bad file must fail the test that reads it, not end the whole run.
TEST(JpegErrorTrap, NotAJpegIsAnErrorWithItsMessage) {
    const Bytes bytes = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    Decoded decoded;
    JpegErrorTrap trap;
    EXPECT_FALSE(decode(bytes, decoded, trap));
    EXPECT_NE(std::string(trap.message).find("Not a JPEG file"), std::string::npos) << trap.message;
}

TEST(JpegErrorTrap, CutOffFileIsReportedAsWarnings) {
    Bytes bytes = readPicture(kPictures[0].name);
    ASSERT_GT(bytes.size(), 1000u);
    bytes.resize(bytes.size() / 2);
    Decoded decoded;
    JpegErrorTrap trap;
    ASSERT_TRUE(decode(bytes, decoded, trap)) << trap.message;
    EXPECT_GT(decoded.warnings, 0);
}

// --- The content, in each picture and in its twin of twice the size.

struct Drawn {
    const char* base;
    int scale;
    std::string name() const { return std::string(base) + (scale == 1 ? ".jpg" : "@2x.jpg"); }
};

void PrintTo(const Drawn& drawn, std::ostream* out) { *out << drawn.name(); }

std::string drawnTestName(const testing::TestParamInfo<Drawn>& drawn) {
    return drawn.param.scale == 1 ? "Normal" : "Double";
}

// Decoded once for all its tests; an empty picture means decodeStored has failed a test already.
const Decoded& decodedOnce(const Drawn& drawn) {
    static std::map<std::string, Decoded> pictures;
    const std::string name = drawn.name();
    if (!pictures.count(name)) pictures[name] = decodeStored(name.c_str());
    return pictures[name];
}

class CapacitorBasics : public testing::TestWithParam<Drawn> {
protected:
    const Decoded& picture() const { return decodedOnce(GetParam()); }
};

class ColourBands : public testing::TestWithParam<Drawn> {
protected:
    const Decoded& picture() const { return decodedOnce(GetParam()); }
    int scale() const { return GetParam().scale; }
};

INSTANTIATE_TEST_SUITE_P(Drawn, CapacitorBasics,
                         testing::Values(Drawn{"capacitor_basics", 1}, Drawn{"capacitor_basics", 2}), drawnTestName);
INSTANTIATE_TEST_SUITE_P(Drawn, ColourBands, testing::Values(Drawn{"colour_bands", 1}, Drawn{"colour_bands", 2}),
                         drawnTestName);

// --- The capacitor picture.

// The band's rows that are orange almost all across: those above and below the drawings.
std::pair<int, int> orangeBand(const Decoded& picture) {
    const auto rows = rowGroups(0, int(picture.height),
                                [&](int y) { return countInRow(picture, y, isOrange) > int(picture.width) * 9 / 10; });
    if (rows.empty()) return {-1, -1};
    return {rows.front().first, rows.back().second};
}

TEST_P(CapacitorBasics, OrangeBandHoldsTheFourCapacitorsInOrder) {
    const Decoded& picture = this->picture();
    ASSERT_FALSE(picture.rgb.empty());
    const auto [top, bottom] = orangeBand(picture);
    ASSERT_GE(top, 0) << "no row is orange across the picture";
    EXPECT_GE(bottom - top, 60) << "too low for drawings with labels";
    // Blue electrolytic, green polyester, pink ceramic, brown axial, left to right.
    const Rgb bodies[] = {{20, 60, 200}, {0, 140, 60}, {250, 150, 185}, {140, 80, 35}};
    const int quarter = int(picture.width) / 4;
    for (int part = 0; part < 4; ++part) {
        const auto isBody = [&](Rgb p) { return isNear(p, bodies[part]); };
        bool found = false;
        for (int y = top; y <= bottom && !found; ++y)
            found = countInRow(picture, y, isBody, part * quarter, (part + 1) * quarter) >= 10;
        EXPECT_TRUE(found) << "no body of the expected colour in quarter " << part + 1;
    }
}

TEST_P(CapacitorBasics, FourBlueMethodHeadingsFollowTheBand) {
    const Decoded& picture = this->picture();
    ASSERT_FALSE(picture.rgb.empty());
    const int below = orangeBand(picture).second + 4;
    ASSERT_GT(below, 4);
    const auto headings =
        rowGroups(below, int(picture.height), [&](int y) { return countInRow(picture, y, isBlue) >= 3; });
    EXPECT_EQ(headings.size(), 4u);
}

TEST_P(CapacitorBasics, ToleranceTableHasGreyRowHeads) {
    const Decoded& picture = this->picture();
    ASSERT_FALSE(picture.rgb.empty());
    // Grey at the left, in the head cells, and none in the rest of the row.
    const int third = int(picture.width) / 3;
    const auto heads = rowGroups(0, int(picture.height), [&](int y) {
        return countInRow(picture, y, isGrey, 0, third) >= 20 && countInRow(picture, y, isGrey, third) < 5;
    });
    ASSERT_EQ(heads.size(), 2u) << "one grey head per row: 符号 and 允许误差";
    EXPECT_GT(heads[0].first, orangeBand(picture).second);
    for (const auto& [first, last] : heads) EXPECT_GE(last - first, 12);
}

// --- The colour-band picture.

TEST_P(ColourBands, TableHasAGreyHeadRowAndTwelveColourRows) {
    const Decoded& picture = this->picture();
    ASSERT_FALSE(picture.rgb.empty());
    const int width = int(picture.width);
    const auto grey =
        rowGroups(0, int(picture.height), [&](int y) { return countInRow(picture, y, isGrey) > width * 7 / 10; });
    ASSERT_EQ(grey.size(), 1u) << "the head row alone is grey";
    EXPECT_GE(grey[0].second - grey[0].first, 12);
    // Each row's top border, and the bottom one, run across the table.
    const auto borders = rowGroups(grey[0].first - 3, int(picture.height),
                                   [&](int y) { return countInRow(picture, y, isInk) > width * 8 / 10; });
    EXPECT_EQ(borders.size(), 13u + 1u);
    if (!borders.empty()) {
        EXPECT_LE(grey[0].first - borders.front().second, 2) << "grey is not the first row";
    }
}

// The box around the ink of rows [top, bottom], and how much of it is ink.
struct Ink {
    int left, right;
    double share;
};

Ink inkOf(const Decoded& picture, int top, int bottom) {
    int left = int(picture.width), right = -1, count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < int(picture.width); ++x)
            if (isInk(picture.at(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                ++count;
            }
    return {left, right, right < left ? 0.0 : double(count) / ((right - left + 1) * (bottom - top + 1))};
}

TEST_P(ColourBands, TitleIsBoldCentredAboveTheTable) {
    const Decoded& picture = this->picture();
    ASSERT_FALSE(picture.rgb.empty());
    const int width = int(picture.width);
    const auto lines = rowGroups(0, int(picture.height), [&](int y) { return countInRow(picture, y, isInk) > 0; });
    ASSERT_GE(lines.size(), 2u);
    const auto [top, bottom] = lines[0];
    const Ink title = inkOf(picture, top, bottom);
    EXPECT_LE(std::abs((title.left + title.right) / 2 - width / 2), 4 * scale()) << "title not centred";
    EXPECT_GE(bottom - top + 1, 14 * scale()) << "title no larger than the body text";
    // Bold: more of its box is ink than of the line of body text under it.
    const Ink body = inkOf(picture, lines[1].first, lines[1].second);
    EXPECT_GT(title.share, body.share * 1.5) << title.share << " against " << body.share;
}

// --- The twins: the same layout at twice the size, so that a window shows
// either in the same place.

// Rows mostly of grey, and rows ruled in ink across most of the picture.
std::vector<std::pair<int, int>> greyAndRuledRows(const Decoded& picture) {
    const int width = int(picture.width);
    auto rows = rowGroups(0, int(picture.height), [&](int y) { return countInRow(picture, y, isGrey) > width / 5; });
    const auto ruled =
        rowGroups(0, int(picture.height), [&](int y) { return countInRow(picture, y, isInk) > width * 8 / 10; });
    rows.insert(rows.end(), ruled.begin(), ruled.end());
    return rows;
}

TEST(Twins, KeepTheirPlacesAtTwiceTheSize) {
    for (const char* base : {"capacitor_basics", "colour_bands"}) {
        const Decoded& normal = decodedOnce({base, 1});
        const Decoded& twin = decodedOnce({base, 2});
        ASSERT_FALSE(normal.rgb.empty() || twin.rgb.empty()) << base;
        auto places = greyAndRuledRows(normal), doubled = greyAndRuledRows(twin);
        places.push_back(orangeBand(normal));
        doubled.push_back(orangeBand(twin));
        ASSERT_EQ(doubled.size(), places.size()) << base;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(doubled[i].first, 2 * places[i].first, 2) << base << ", place " << i;
            EXPECT_NEAR(doubled[i].second, 2 * places[i].second + 1, 2) << base << ", place " << i;
        }
    }
}

}  // namespace
