// Fixed-point writing of any 80-bit pattern: no crash, no undefined
// behaviour, a text of the promised shape, and for the plain form a value
// within the two roundings of the one written.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numtext/numtext.h"

namespace {

constexpr int kPageDecimals[] = {0, 2, 3, 4, 6};
constexpr std::size_t kValueBytes = 10;

[[noreturn]] void finding(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
    std::abort();
}

void checkPlainForm(const std::string& text, int decimals, long double value) {
    const std::size_t point = text.find('.');
    if (decimals == 0 ? point != std::string::npos
                      : point == std::string::npos || text.size() - point - 1 != std::size_t(decimals)) {
        finding("wrong number of decimals", text);
    }
    if (text.find_first_not_of("-0123456789.") != std::string::npos) {
        finding("unexpected character", text);
    }
    if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos) {
        finding("signed zero", text);
    }
    const long double written = numtext::readDecimal(text);
    // Rounding at the last decimal, plus the 18-digit step before it.
    const long double allowed = 0.5L * std::pow(10.0L, -static_cast<long double>(decimals)) + std::fabs(value) * 1e-17L;
    if (!(std::fabs(written - value) <= allowed)) {
        finding("far from the value", text);
    }
}

void checkExponentForm(const std::string& text) {
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(text[0] == '-' ? 1 : 0, e - (text[0] == '-' ? 1 : 0));
    std::size_t digits = 0;
    for (char c : mantissa) {
        digits += c >= '0' && c <= '9';
    }
    if (digits == 0 || digits > 18 || (mantissa.back() == '0' && digits > 1) || mantissa[0] == '0') {
        finding("bad mantissa", text);
    }
    if (text.find_first_not_of("0123456789", e + 1) != std::string::npos || e + 1 == text.size()) {
        finding("bad exponent", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kValueBytes + 1) {
        return 0;
    }
    long double value = 0;
    std::memcpy(&value, data, kValueBytes);
    const int decimals = kPageDecimals[data[kValueBytes] % 5];
    numtext::setDecimalSeparator('.');
    const std::string text = numtext::writeFixed(decimals, value);
    // Patterns with the explicit integer bit clear are not values the
    // arithmetic produces; they need only not crash.
    std::uint64_t significand = 0;
    std::memcpy(&significand, data, sizeof significand);
    const bool normalEncoding = (significand >> 63) != 0 || ((data[9] & 0x7f) == 0 && data[8] == 0);
    if (!normalEncoding || !std::isfinite(value)) {
        return 0;
    }
    if (text.find('E') != std::string::npos) {
        checkExponentForm(text);
    } else {
        checkPlainForm(text, decimals, value);
    }
    return 0;
}
