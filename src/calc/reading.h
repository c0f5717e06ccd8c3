#pragma once
// Small pieces that several calculations share: inputs held as doubles, and
// the unit selectors and the two results of the oscillator pages.

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <string_view>

#include "numtext/fpenv.h"
#include "numtext/numtext.h"
#include "outcome.h"

namespace calc::detail {

// A decimal text as the pages hold it: a double (beyond its range: EOverflow).
inline double readDouble(std::string_view text) {
    return fpenv::toDouble(numtext::readDecimal(text));
}

// Factor of a unit selector by its position; no entry (-1) or any position
// outside the list counts as x 1.
template <std::size_t N>
long double unitFactor(const std::array<long double, N>& factors, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= N) {
        return 1.0L;
    }
    return factors[static_cast<std::size_t>(position)];
}

// "欧", "千欧", "兆欧" to ohms.
inline constexpr std::array<long double, 3> kOhmFactors{1.0L, 1000.0L, 1000000.0L};
// "微法", "纳法", "皮法" to picofarads.
inline constexpr std::array<long double, 3> kPicofaradFactors{1000000.0L, 1000.0L, 1.0L};

inline long double ohmFactor(int position) { return unitFactor(kOhmFactors, position); }
inline long double picofaradFactor(int position) { return unitFactor(kPicofaradFactors, position); }

// The product is held as a double again, so scaling can overflow like reading.
inline double scaled(double value, long double factor) {
    return fpenv::toDouble(static_cast<long double>(value) * factor);
}

// The oscillator pages' two results from q = coefficient / (ohms x picofarads).
// Ohms times picofarads are picoseconds, so 10^9 q is the RC frequency in kHz;
// the output runs at half of it. Both are written from the extended value.
inline Outcome oscillatorFrequencies(long double q, std::string rcField, std::string outputField) {
    constexpr long double kRcKilohertz = 1000000000.0L;
    constexpr long double kOutputKilohertz = 500000000.0L;
    constexpr int kDecimals = 4;
    return Outcome::results({
        {std::move(rcField), numtext::writeFixed(kDecimals, q * kRcKilohertz)},
        {std::move(outputField), numtext::writeFixed(kDecimals, q * kOutputKilohertz)},
    });
}

}  // namespace calc::detail
