// Decimal reading: no crash, no undefined behaviour, and it accepts exactly
// the texts that a separate recogniser of the grammar accepts, with the value
// the C library gives for the same number.

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "numtext/failures.h"
#include "numtext/numtext.h"

namespace {

// The entry point takes the separator from the first input byte and the text from the rest, then
// has that text judged twice: recognise rewrites it for strtold_l, and numtext::readDecimal reads
// it directly. A disagreement over acceptance, value, sign of zero or failure text aborts the
// process, which the fuzzer records as a crash. The separator must be set in numtext before the
// read, so that both sides work with the same one.
constexpr int kExponentLimit = 500;

// Recognises the grammar one character at a time; on success gives the
// number in C form ("-12.5e-3") for strtold.
bool recognise(std::string_view text, char separator, std::string& cForm) {
    enum class State { Blanks, Mantissa, ExponentSign, ExponentDigits, Trailing };
    State state = State::Blanks;
    std::string sign;
    std::string mantissa;
    bool separatorSeen = false;
    bool signSeen = false;
    std::string exponentSign;
    int exponent = 0;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        switch (state) {
            case State::Blanks:
                // Blanks may precede the sign but not follow it: in "- 5" the blank falls through
                // to Mantissa, which refuses it because the mantissa is still empty.
                if (c == ' ' && !signSeen) {
                    continue;
                }
                if ((c == '+' || c == '-') && !signSeen) {
                    signSeen = true;
                    sign = c == '-' ? "-" : "";
                    continue;
                }
                state = State::Mantissa;
                [[fallthrough]];
            case State::Mantissa:
                if (digit) {
                    mantissa.push_back(c);
                } else if (c == separator && !separatorSeen) {
                    separatorSeen = true;
                    mantissa.push_back('.');
                } else if (mantissa.empty()) {
                    return false;
                } else if (c == 'e' || c == 'E') {
                    state = State::ExponentSign;
                } else if (c == ' ') {
                    state = State::Trailing;
                } else {
                    return false;
                }
                break;
            case State::ExponentSign:
                // Both the sign and the digits are optional, so "1e" and "1e-" are accepted with
                // exponent 0. A character other than a sign is handled at once as an exponent
                // digit.
                state = State::ExponentDigits;
                if (c == '+' || c == '-') {
                    exponentSign = c == '-' ? "-" : "";
                    break;
                }
                [[fallthrough]];
            case State::ExponentDigits:
                if (digit) {
                    // Tested before the digit is added: 499 can still grow to 4999, but 500 takes
                    // no further digit. This keeps the int from overflowing, and leading zeros
                    // cost nothing.
                    if (exponent >= kExponentLimit) {
                        return false;
                    }
                    exponent = exponent * 10 + (c - '0');
                } else if (c == ' ') {
                    state = State::Trailing;
                } else {
                    return false;
                }
                break;
            case State::Trailing:
                if (c != ' ') {
                    return false;
                }
                break;
        }
    }
    if (mantissa.empty()) {
        return false;
    }
    // A lone separator counts as zero. strtold finds no number in "-." and would lose the sign,
    // while "-0e0" gives negative zero.
    if (mantissa == ".") {
        mantissa = "0";
    }
    cForm = sign + mantissa + "e" + exponentSign + std::to_string(exponent);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    numtext::setDecimalSeparator(separator);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Created once and kept for later inputs; it makes strtold_l expect '.' whatever locale the
    // process has.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));

    std::string cForm;
    const bool grammatical = recognise(text, separator, cForm);
    const long double expected = grammatical ? strtold_l(cForm.c_str(), nullptr, cLocale) : 0.0L;
    // A number too large for long double becomes infinity and must be refused; one that underflows
    // stays readable.
    const bool readable = grammatical && !std::isinf(expected);
    try {
        const long double value = numtext::readDecimal(text);
        if (!readable) {
            std::fprintf(stderr, "accepted outside the grammar or range\n");
            std::abort();
        }
        // Negative and positive zero compare equal, hence the signbit test. The negated form also
        // catches a NaN.
        if (!(value == expected && std::signbit(value) == std::signbit(expected))) {
            std::fprintf(stderr, "value differs from strtold of %s\n", cForm.c_str());
            std::abort();
        }
    } catch (const EConvertError& failure) {
        if (readable) {
            std::fprintf(stderr, "refused a readable text\n");
            std::abort();
        }
        if (failure.message() != "'" + std::string(text) + "' is not a valid floating point value") {
            std::fprintf(stderr, "wrong failure text\n");
            std::abort();
        }
    }
    return 0;
}
