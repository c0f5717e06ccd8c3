/*
 * Reads an optionally signed integer in a single pass from the left: leading spaces, one sign,
 * then a prefix that decides between hexadecimal and decimal digits. The digit readers only report
 * success or failure, and readInteger raises the error with the whole original text. Both insist
 * on digits up to the end, so an empty number, a space after the sign and trailing spaces are
 * refused.
 */
#include "numtext/failures.h"
#include "numtext/numtext.h"

namespace numtext {

namespace {

constexpr int kMaxHexDigits = 8;
// One more than the largest positive result, so the sign has to be known before the upper limit
// can be settled.
constexpr std::int64_t kMaxMagnitude = 2147483648;  // of -2147483648

[[noreturn]] void notAnInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Length of the hexadecimal prefix at the front of rest, 0 when there is none.
std::size_t hexPrefixLength(std::string_view rest) {
    if (rest.empty()) {
        return 0;
    }
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
        return 1;
    }
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        return 2;
    }
    return 0;
}

bool readHex(std::string_view digits, std::uint32_t& pattern) {
    if (digits.empty()) {
        return false;
    }
    int significant = 0;
    pattern = 0;
    for (char c : digits) {
        const int value = hexDigitValue(c);
        if (value < 0) {
            return false;
        }
        // Leading zeros do not count towards the limit: $0000000001 reads as 1, while $100000000
        // has nine significant digits and is refused before a bit is shifted out.
        if (significant > 0 || value != 0) {
            if (++significant > kMaxHexDigits) {
                return false;
            }
        }
        pattern = (pattern << 4) | static_cast<std::uint32_t>(value);
    }
    return true;
}

bool readDecimalDigits(std::string_view digits, std::int64_t& magnitude) {
    if (digits.empty()) {
        return false;
    }
    magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so that a text of any length stays far from overflowing the
        // 64-bit magnitude.
        if (magnitude > kMaxMagnitude) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::int32_t readInteger(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) {
        notAnInteger(text);
    }
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    // May be empty, as for "-" alone; then no prefix is found and the decimal reader refuses it.
    const std::string_view rest = text.substr(pos);
    if (const std::size_t prefix = hexPrefixLength(rest); prefix > 0) {
        // Eight digits fill the sign bit too: $FFFFFFFF reads as -1, and -$FFFFFFFF as 1.
        std::uint32_t pattern = 0;
        if (!readHex(rest.substr(prefix), pattern)) {
            notAnInteger(text);
        }
        // The pattern is a signed number, and "-" negates it: -$80000000 wraps.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    std::int64_t magnitude = 0;
    if (!readDecimalDigits(rest, magnitude)) {
        notAnInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Stops 2147483648 without a minus sign, the one magnitude that fits only as a negative.
    if (value > kMaxMagnitude - 1) {
        notAnInteger(text);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace numtext
