// Decimal reading and 4-decimal writing beside their C library counterparts,
// on the values the pages type and show.

#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>

#include <array>
#include <string>

#include "numtext/numtext.h"

namespace {

// One iteration goes through the whole list, so its time covers ten texts.
const std::array<const char*, 10> kTypedTexts = {"10",       "3.3",  "0.01", "4.7", "999999",
                                                 "146.4129", "0.47", "100",  "2.2", "15000"};

// 99.99995 lies on the edge of the fourth decimal, where rounding up carries through every digit
// to 100.0000; 2.2 and 0.5 need padding, to 2.2000 and 0.5000.
const std::array<long double, 8> kResults = {
    146.41288433382138L, 30.303030303030303L, 0.0033L, 1234.5678901234L, 99.99995L, 2.2L, 48.780487804878048L, 0.5L};

void readDecimalOurs(benchmark::State& state) {
    // The typed texts use a point, so the separator is fixed first, outside the timed loop.
    numtext::setDecimalSeparator('.');
    for (auto _ : state) {
        for (const char* text : kTypedTexts) {
            benchmark::DoNotOptimize(numtext::readDecimal(text));
        }
    }
    // Items are single texts: 1,000 iterations count as 10,000.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTypedTexts.size()));
}

void readDecimalStrtold(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kTypedTexts) {
            benchmark::DoNotOptimize(strtold(text, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTypedTexts.size()));
}

void writeFixedOurs(benchmark::State& state) {
    numtext::setDecimalSeparator('.');
    for (auto _ : state) {
        for (long double value : kResults) {
            benchmark::DoNotOptimize(numtext::writeFixed(4, value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kResults.size()));
}

// Into a std::string as ours gives, so both pay for the result text.
void writeFixedSnprintf(benchmark::State& state) {
    for (auto _ : state) {
        for (long double value : kResults) {
            std::array<char, 64> buffer{};
            // The longest result, 1234.5679, takes nine characters and a terminator, so 64 leaves
            // room. snprintf returns the length the full text needs, so a value that didn't fit
            // would make the string below read past the buffer.
            const int length = snprintf(buffer.data(), buffer.size(), "%.4Lf", value);
            benchmark::DoNotOptimize(std::string(buffer.data(), static_cast<std::size_t>(length)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kResults.size()));
}

}  // namespace

BENCHMARK(readDecimalOurs);
BENCHMARK(readDecimalStrtold);
BENCHMARK(writeFixedOurs);
BENCHMARK(writeFixedSnprintf);

BENCHMARK_MAIN();
