// Fixed-point writing against the slow exact reference, on random stored
// values and on values next to the rounding boundaries.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "exact_decimal.h"
#include "numtext/numtext.h"
#include "separator_guard.h"

namespace {

// Both tests index this with fixed bounds, 0 to 4 and i % 5, so a change in the number of entries
// must be made there too.
constexpr int kPageDecimals[] = {0, 2, 3, 4, 6};

// Builds an x87 80-bit value from its parts: eight bytes of significand with an explicit leading
// bit, then sign and exponent in sixteen bits, in little-endian order. A significand of 1 << 63
// with exponent 0 gives 1.0.
long double fromBits(std::uint64_t significand, int unbiasedExponent, bool negative) {
    long double value = 0;
    // The bias is 16383, so exponent 0 is stored as 0x3FFF. The sum must stay below 0x8000, or it
    // would run into the sign bit.
    const auto signAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (unbiasedExponent + 16383));
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

// Reports a mismatch with the exact value, so a failure shows what was written.
bool matchesReference(int decimals, long double value) {
    const std::string expected = numtext_test::expectedFixed(decimals, value);
    const std::string written = numtext::writeFixed(decimals, value);
    if (written == expected) {
        return true;
    }
    ADD_FAILURE() << "%." << decimals << "f of " << numtext_test::exactExpansion(value) << ": wrote " << written
                  << ", expected " << expected;
    return false;
}

// A row covers magnitudes from 2^minExponent up to, but not including, 2^(maxExponent + 1).
struct BitRange {
    const char* name;
    int minExponent;  // of the leading bit
    int maxExponent;
    int cases;
    bool pageDecimalsOnly;
};

std::ostream& operator<<(std::ostream& out, const BitRange& r) { return out << r.name; }

class FixedAgainstReference : public testing::TestWithParam<BitRange> {};

TEST_P(FixedAgainstReference, RandomBitPatterns) {
    const BitRange& range = GetParam();
    const numtext_test::SeparatorGuard separator('.');
    std::mt19937_64 random(7340033);
    std::uniform_int_distribution<int> exponent(range.minExponent, range.maxExponent);
    std::uniform_int_distribution<int> decimalsIndex(0, 4);
    std::uniform_int_distribution<int> anyDecimals(0, 64);
    int failures = 0;
    for (int i = 0; i < range.cases && failures < 10; ++i) {
        // The leading bit is stored explicitly in this format and must be set for a normal number;
        // without it the processor treats the pattern as invalid.
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const long double value = fromBits(significand, exponent(random), (random() & 1) != 0);
        // Rows not limited to the page formats draw from 0 to 64 decimals.
        const int decimals = range.pageDecimalsOnly ? kPageDecimals[decimalsIndex(random)] : anyDecimals(random);
        failures += matchesReference(decimals, value) ? 0 : 1;
    }
}

// Plain digits end at 1e18, a little under 2^60, so the second and third ranges straddle the
// switch to exponent form. In the last range values stay below 2^-23, about 1.2e-7, which is less
// than the 5e-7 needed to show at six decimals.
INSTANTIATE_TEST_SUITE_P(Ranges, FixedAgainstReference,
                         testing::Values(BitRange{"page results", -24, 40, 150000, true},
                                         BitRange{"past the short form", 40, 70, 20000, true},
                                         BitRange{"exponent form", 59, 400, 5000, true},
                                         BitRange{"fine fractions", -220, -20, 3000, false},
                                         BitRange{"below any shown decimal", -240, -24, 5000, true}));

// Values a hair either side of x.xxx5 at each page's last decimal: the
// 18-digit step decides them, so these catch any rounding done on the stored
// value instead.
TEST(FixedAgainstReference, NearRoundingBoundaries) {
    const numtext_test::SeparatorGuard separator('.');
    std::mt19937_64 random(1299709);
    int failures = 0;
    for (int i = 0; i < 40000 && failures < 10; ++i) {
        const int decimals = kPageDecimals[i % 5];
        const auto units = static_cast<long double>(random() % 100000000);
        // With units 1234 and two decimals this is 1234.5 / 100 = 12.345, as close to the midpoint
        // as the type can hold.
        long double boundary = (units + 0.5L) / std::pow(10.0L, static_cast<long double>(decimals));
        if ((random() & 1) != 0) {
            boundary = -boundary;
        }
        // The value is tried as it is, one and two steps towards zero, and one step away from it.
        // Aiming at 2 * boundary moves outwards for either sign, and the added 0.5 keeps boundary
        // from being zero.
        for (long double value : {boundary, std::nextafter(boundary, 0.0L), std::nextafter(boundary, 2 * boundary),
                                  std::nextafter(std::nextafter(boundary, 0.0L), 0.0L)}) {
            failures += matchesReference(decimals, value) ? 0 : 1;
        }
    }
}

}  // namespace
