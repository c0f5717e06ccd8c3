/*
 * Expands a long double into its decimal digits with integer arithmetic on strings, then rounds
 * that string twice to get the expected fixed-point text. The helpers work on bare digits, without
 * sign or point, and change them in place. exactExpansion scales the binary significand with them
 * and sets the point; expectedFixed takes its result apart again and tracks the point as an index,
 * which must move whenever digits are added or cut at the front. No state is kept between calls.
 */
#include "exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace numtext_test {

namespace {

// Multiplies a decimal digit string (most significant first) by factor,
// which stays below 2^59 so that digit * factor + carry fits 64 bits.
void multiplyInPlace(std::string& digits, std::uint64_t factor) {
    // "25" times 4: 5 gives 20, so 0 with carry 2; 2 gives 10, so 0 with carry 1; the last carry
    // goes in front, making "100".
    std::uint64_t carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const std::uint64_t product = static_cast<std::uint64_t>(*it - '0') * factor + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    std::string front;
    for (; carry != 0; carry /= 10) {
        front.insert(front.begin(), static_cast<char>('0' + carry % 10));
    }
    digits.insert(0, front);
}

// digits * base^count, in steps of base^step.
void multiplyByPower(std::string& digits, std::uint64_t base, int step, int count) {
    // The callers pass 2 with step 58 and 5 with step 24, whose powers both stay below the 2^59
    // limit of multiplyInPlace.
    std::uint64_t stepFactor = 1;
    for (int i = 0; i < step; ++i) {
        stepFactor *= base;
    }
    for (; count >= step; count -= step) {
        multiplyInPlace(digits, stepFactor);
    }
    for (; count > 0; --count) {
        multiplyInPlace(digits, base);
    }
}

std::string stripLeadingZeros(std::string digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Adds one unit at the last position of a digit string, growing it on carry.
void incrementInPlace(std::string& digits) {
    // Signed, since it reaches -1 when all digits are nines: "199" becomes "200", but "99" becomes
    // "100", one longer, and the caller must then move its point.
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i--)] = '0';
    }
    if (i < 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[static_cast<std::size_t>(i)];
    }
}

}  // namespace

std::string exactExpansion(long double value) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^64 is the integer significand.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent -= 64;
    std::string integer = std::to_string(significand);
    std::string fractional;
    if (exponent >= 0) {
        multiplyByPower(integer, 2, 58, exponent);
    } else {
        // significand / 2^s is significand * 5^s with the point s digits from the right.
        const int s = -exponent;
        // For 1/16, s is 4 and 5^4 gives "625"; padded to four digits it reads "0625", the
        // fraction of 0.0625.
        multiplyByPower(integer, 5, 24, s);
        if (static_cast<int>(integer.size()) < s) {
            integer.insert(0, static_cast<std::size_t>(s) - integer.size(), '0');
        }
        fractional = integer.substr(integer.size() - static_cast<std::size_t>(s));
        // May leave no integer digits at all; stripLeadingZeros turns that into "0".
        integer.resize(integer.size() - static_cast<std::size_t>(s));
    }
    const auto lastNonZero = fractional.find_last_not_of('0');
    fractional = lastNonZero == std::string::npos ? "" : fractional.substr(0, lastNonZero + 1);
    integer = stripLeadingZeros(integer);
    // The point is written even with nothing after it, as in "2.", because expectedFixed searches
    // for it.
    return (std::signbit(value) ? "-" : "") + integer + "." + fractional;
}

std::string expectedFixed(int decimals, long double value) {
    const std::string exact = exactExpansion(value);
    const bool negative = exact[0] == '-';
    const std::string body = negative ? exact.substr(1) : exact;
    const auto point = body.find('.');
    std::string digits = body.substr(0, point) + body.substr(point + 1);
    // Position of the decimal point within digits, counted from the left.
    long pointAt = static_cast<long>(point);
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    }
    digits = digits.substr(first);
    // Zero or negative when the value is below 0.1: 0.00125 gives digits "125" with pointAt -2.
    pointAt -= static_cast<long>(first);
    // Eighteen significant digits, nearest, ties to even.
    digits.resize(std::max<std::size_t>(digits.size(), 19), '0');
    const bool tail = digits.find_first_not_of('0', 19) != std::string::npos;
    const char dropped = digits[18];
    std::string shown = digits.substr(0, 18);
    if (dropped > '5' || (dropped == '5' && (tail || (shown[17] - '0') % 2 == 1))) {
        incrementInPlace(shown);
        // Only eighteen nines grow here; the extra last digit is a zero, so dropping it loses
        // nothing.
        if (shown.size() > 18) {
            shown.pop_back();
            ++pointAt;
        }
    }
    const std::string sign = negative ? "-" : "";
    if (pointAt > 18) {
        std::string mantissa = shown.substr(0, 1);
        const auto lastNonZero = shown.find_last_not_of('0');
        // lastNonZero is an index and so also the count of digits after the first: "1250..." has 2
        // and gives "1.25".
        if (lastNonZero > 0) {
            mantissa += "." + shown.substr(1, lastNonZero);
        }
        std::string power = std::to_string(pointAt - 1);
        // Here decimals is the least width of the exponent: 1e18 with 3 decimals gives "1E018".
        if (decimals <= 4 && static_cast<int>(power.size()) < decimals) {
            power.insert(0, static_cast<std::size_t>(decimals) - power.size(), '0');
        }
        return sign + mantissa + "E" + power;
    }
    // The 18-digit form laid out with enough zeros on both sides.
    const long leftPad = std::max(0L, 1 - pointAt);
    std::string laid = std::string(static_cast<std::size_t>(leftPad), '0') + shown +
                       std::string(static_cast<std::size_t>(decimals) + 2, '0');
    pointAt += leftPad;
    std::string kept = laid.substr(0, static_cast<std::size_t>(pointAt + decimals));
    // This second rounding takes halves up and sees the 18-digit form, not the exact value.
    if (laid[static_cast<std::size_t>(pointAt + decimals)] >= '5') {
        const std::size_t before = kept.size();
        incrementInPlace(kept);
        // 9.96 with 1 decimal: "99" grows to "100", the point moves from 1 to 2, and the text is
        // "10.0".
        pointAt += static_cast<long>(kept.size() - before);
    }
    std::string integer = stripLeadingZeros(kept.substr(0, static_cast<std::size_t>(pointAt)));
    const std::string fractionText = kept.substr(static_cast<std::size_t>(pointAt));
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string text = (negative && !zero ? sign : "") + integer;
    if (decimals > 0) {
        text += "." + fractionText;
    }
    return text;
}

}  // namespace numtext_test
