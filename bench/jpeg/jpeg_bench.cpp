// Decoding each reference picture as its window's first opening does, and
// reading its size alone as start-up does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pictures/jpeg_decoder.h"

namespace {

// Reads the file byte for byte; binary mode keeps line-end bytes as they are. A file that can't be
// opened gives an empty vector, since both iterators then compare equal at once, so a missing
// picture isn't noticed here but left to the decoder.
std::vector<unsigned char> picture(const std::string& name) {
    std::ifstream file(std::string(QUENLOR_PICTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void decode(benchmark::State& state, const char* name) {
    // Loaded before the loop, so the disk is left out of the time.
    const std::vector<unsigned char> data = picture(name);
    for (auto _ : state) {
        const jpeg::Result<jpeg::Picture> decoded = jpeg::decode(data);
        if (!decoded.value) {
            // SkipWithError doesn't leave the loop by itself, so the break has to follow.
            state.SkipWithError(decoded.failure.c_str());
            break;
        }
        benchmark::DoNotOptimize(decoded.value->rgb.data());
    }
    // Counts the compressed input, not the pixels: 50 iterations over a 40,000-byte file report
    // 2,000,000 bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}

void readSize(benchmark::State& state, const char* name) {
    const std::vector<unsigned char> data = picture(name);
    for (auto _ : state) {
        const jpeg::Result<jpeg::Size> size = jpeg::readSize(data);
        if (!size.value) {
            state.SkipWithError(size.failure.c_str());
            break;
        }
        benchmark::DoNotOptimize(size.value->width);
    }
}

}  // namespace

BENCHMARK_CAPTURE(decode, capacitor_basics, "capacitor_basics.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, colour_bands, "colour_bands.jpg")->Unit(benchmark::kMillisecond);
// The twins a screen of twice the density shows instead.
BENCHMARK_CAPTURE(decode, capacitor_basics_2x, "capacitor_basics@2x.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, colour_bands_2x, "colour_bands@2x.jpg")->Unit(benchmark::kMillisecond);
// These report microseconds and the decode cases milliseconds, so a printed 500 here is half of a
// printed 1 there.
BENCHMARK_CAPTURE(readSize, capacitor_basics, "capacitor_basics.jpg")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readSize, colour_bands, "colour_bands.jpg")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
