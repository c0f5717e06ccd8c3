#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numtext/failures.h"
#include "numtext/numtext.h"

namespace numtext {

namespace {

// Exponent digits stop being taken once the exponent has reached this.
constexpr int kExponentLimit = 500;
// Beyond these decimal magnitudes the value is surely infinite or surely 0 in
// the extended format (largest about 1.19e4932, smallest subnormal about 3.6e-4951).
constexpr std::int64_t kOverflowMagnitude = 4934;
constexpr std::int64_t kUnderflowMagnitude = -4952;
// Up to 19 digits fit a 64-bit integer, and 10^27 is exact in a 64-bit
// significand, so one operation rounded in extended precision (as the
// floating-point environment keeps it) gives the correctly rounded value.
constexpr std::size_t kFastPathDigits = 19;
constexpr int kFastPathPowers = 27;

constexpr std::array<long double, kFastPathPowers + 1> kExactPowersOfTen = [] {
    std::array<long double, kFastPathPowers + 1> powers{};
    long double power = 1.0L;
    for (long double& entry : powers) {
        entry = power;
        power *= 10.0L;
    }
    return powers;
}();

[[noreturn]] void notADecimal(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number as significant digits times a power of ten.
struct DecimalForm {
    bool negative = false;
    std::string digits;         // no leading or trailing zeros; empty for 0
    std::int64_t exponent = 0;  // of the last digit
};

bool parse(std::string_view text, char separator, DecimalForm& form) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && text[pos] == ' ') {
        ++pos;
    }
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        form.negative = text[pos] == '-';
        ++pos;
    }
    bool mantissa = false;
    bool separatorSeen = false;
    std::int64_t trailingZeros = 0;
    std::int64_t fractionDigits = 0;
    for (; pos < end; ++pos) {
        const char c = text[pos];
        if (isDigit(c)) {
            mantissa = true;
            if (separatorSeen) {
                ++fractionDigits;
            }
            if (c == '0') {
                if (!form.digits.empty()) {
                    ++trailingZeros;
                }
                continue;
            }
            form.digits.append(static_cast<std::size_t>(trailingZeros), '0');
            trailingZeros = 0;
            form.digits.push_back(c);
        } else if (c == separator && !separatorSeen) {
            mantissa = true;
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (!mantissa) {
        return false;
    }
    int exponent = 0;
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        for (; pos < end && isDigit(text[pos]); ++pos) {
            if (exponent >= kExponentLimit) {
                return false;
            }
            exponent = exponent * 10 + (text[pos] - '0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (pos < end && text[pos] == ' ') {
        ++pos;
    }
    if (pos != end) {
        return false;
    }
    form.exponent = exponent - fractionDigits + trailingZeros;
    return true;
}

long double correctlyRounded(const DecimalForm& form) {
    const auto exponent = form.exponent;
    if (form.digits.size() <= kFastPathDigits && exponent >= -kFastPathPowers && exponent <= kFastPathPowers) {
        std::uint64_t significand = 0;
        for (char c : form.digits) {
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
        }
        const auto value = static_cast<long double>(significand);
        return exponent >= 0 ? value * kExactPowersOfTen[static_cast<std::size_t>(exponent)]
                             : value / kExactPowersOfTen[static_cast<std::size_t>(-exponent)];
    }
    // Written without a radix character, so no locale's separator can matter:
    // the C library's own reader rounds it correctly to the extended format.
    std::string normalised = form.digits;
    normalised.push_back('e');
    std::array<char, 24> exponentText{};
    const auto written = std::to_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    normalised.append(exponentText.data(), written.ptr);
    return std::strtold(normalised.c_str(), nullptr);
}

}  // namespace

long double readDecimal(std::string_view text) {
    DecimalForm form;
    if (!parse(text, decimalSeparator(), form)) {
        notADecimal(text);
    }
    long double magnitude = 0.0L;
    if (!form.digits.empty()) {
        const auto decimalMagnitude = static_cast<std::int64_t>(form.digits.size()) + form.exponent;
        if (decimalMagnitude > kOverflowMagnitude) {
            notADecimal(text);
        }
        if (decimalMagnitude >= kUnderflowMagnitude) {
            magnitude = correctlyRounded(form);
        }
        if (std::isinf(magnitude)) {
            notADecimal(text);
        }
    }
    return form.negative ? -magnitude : magnitude;
}

}  // namespace numtext
