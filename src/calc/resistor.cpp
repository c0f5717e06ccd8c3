#include "resistor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace calc {

namespace {

// Tolerance texts by the position of the tolerance selector.
constexpr std::array<std::string_view, 7> kToleranceTexts{"±10%", "±5%", "±2%", "±1%", "±0.5%", "±0.2%", "±0.1%"};
constexpr std::string_view kNoToleranceText = "±20%";  // no entry chosen

// Highest multiplier still shown in ohms; above it the value is shown in kilo-ohms.
constexpr int kFourBandOhmRuleLimit = 4;
constexpr int kFiveBandOhmRuleLimit = 3;
constexpr int kKiloExponent = 3;
// The next unit is a thousandth, a single-precision constant widened to extended.
constexpr float kThousand = 1000.0f;

struct GroupFields {
    std::string_view ohm, kilo, mega;
};
constexpr GroupFields kFourBandFields{"Edit25", "Edit26", "Edit29"};
constexpr GroupFields kFiveBandFields{"Edit27", "Edit28", "Edit30"};

std::string_view toleranceText(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= kToleranceTexts.size()) {
        return kNoToleranceText;
    }
    return kToleranceTexts[static_cast<std::size_t>(position)];
}

// The first-digit list starts at "1", so its position is one below the digit;
// no entry (-1) makes the digit 0.
std::string firstDigitText(int position) { return numtext::writeInteger(std::int64_t{position} + 1); }

// digits x 10^power in 32-bit arithmetic, held as a double; a power of 0 or
// less gives x 1. Wraps like 32-bit arithmetic instead of overflowing; after
// at most 32 steps the wrapped value is 0, which bounds the loop.
double timesPowerOfTen(std::int32_t digits, int power) {
    auto value = static_cast<std::uint32_t>(digits);
    for (int step = 0; step < power && value != 0; ++step) {
        value *= 10u;
    }
    return static_cast<double>(static_cast<std::int32_t>(value));
}

long double inThousands(double value) { return static_cast<long double>(value) / kThousand; }

std::string withTolerance(const std::string& number, std::string_view tolerance) {
    return number + " " + std::string(tolerance);
}

Outcome groupResults(const GroupFields& fields, const std::string& digitText, int multiplier, int tolerancePosition,
                     int ohmRuleLimit) {
    const std::int32_t digits = numtext::readInteger(digitText);
    const std::string_view tolerance = toleranceText(tolerancePosition);

    if (multiplier <= ohmRuleLimit) {
        const double ohms = timesPowerOfTen(digits, multiplier);
        return Outcome::results({
            {std::string(fields.ohm), withTolerance(numtext::writeFixed(0, ohms), tolerance)},
            {std::string(fields.kilo), withTolerance(numtext::writeFixed(3, inThousands(ohms)), tolerance)},
            {std::string(fields.mega), ""},
        });
    }
    const double kilohms = timesPowerOfTen(digits, multiplier - kKiloExponent);
    return Outcome::results({
        {std::string(fields.ohm), ""},
        {std::string(fields.kilo), withTolerance(numtext::writeFixed(0, kilohms), tolerance)},
        {std::string(fields.mega), withTolerance(numtext::writeFixed(3, inThousands(kilohms)), tolerance)},
    });
}

}  // namespace

// A digit selector without an entry adds "-1" to the digit text, which then
// fails to read as an integer before anything is written.
Outcome fourBand(const FourBandInput& input) {
    const std::string digitText = firstDigitText(input.first) + numtext::writeInteger(input.second);
    return groupResults(kFourBandFields, digitText, input.multiplier, input.tolerance, kFourBandOhmRuleLimit);
}

Outcome fiveBand(const FiveBandInput& input) {
    const std::string digitText =
        firstDigitText(input.first) + numtext::writeInteger(input.second) + numtext::writeInteger(input.third);
    return groupResults(kFiveBandFields, digitText, input.multiplier, input.tolerance, kFiveBandOhmRuleLimit);
}

}  // namespace calc
