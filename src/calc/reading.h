#pragma once
// Small pieces that several calculations share: inputs held as doubles, and
// the unit selectors and the two results of the oscillator pages.

#include <string>
#include <string_view>
#include <utility>

#include "numtext/fpenv.h"
#include "numtext/numtext.h"
#include "outcome.h"
#include "units.h"

namespace calc::detail {

// A decimal text as the pages hold it: a double (beyond its range: EOverflow).
inline double readDouble(std::string_view text) { return fpenv::toDouble(numtext::readDecimal(text)); }

inline long double ohmFactor(int position) { return unitFactor(kOhmUnits, position); }
inline long double picofaradFactor(int position) { return unitFactor(kPicofaradUnits, position); }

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
