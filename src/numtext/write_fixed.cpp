/*
 * Writes a long double as decimal text using integer arithmetic on its stored bits, so the
 * floating-point rounding mode has no influence. The value is split into significand and exponent,
 * turned into 18 significant decimal digits, and then laid out in fixed or exponent form. Fixed
 * form rounds a second time, at the last wanted decimal, and works on the 18 digits instead of the
 * binary value. That is why a number stored slightly below a decimal half still rounds up.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "numtext/numtext.h"

namespace numtext {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the conversions rely on the x87 extended format");

constexpr int kShownDigits = 18;
constexpr int kGeneratedDigits = kShownDigits + 1;  // one more to round on
constexpr int kMaxDecimals = 64;                    // beyond any page's need
// Exponent form: the power of ten is padded to N digits up to this N.
constexpr int kMaxPaddedExponentDecimals = 4;
constexpr int kExtendedExponentBias = 16383;
constexpr int kSignificandBits = 64;
// 1000 * log2(10), rounded up: a value below 2^(-3.322 * (N + 1)) writes as 0.
constexpr int kMilliLog2Of10 = 3322;

// The __extension__ mark keeps pedantic builds from warning about the non-standard 128-bit type.
__extension__ typedef unsigned __int128 u128;

// The stored value, exactly: significand * 2^exponent.
struct Binary {
    // For an infinity or a NaN the significand and exponent stay 0, so the flags have to be looked
    // at first.
    bool negative = false;
    bool infinite = false;
    bool notANumber = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// Relies on the x87 layout in memory: eight bytes of significand, then two bytes of sign and
// biased exponent. For 1.0 these give the significand 2^63 and the exponent -63.
Binary decompose(long double value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    Binary binary;
    binary.negative = (signAndExponent >> 15) != 0;
    const int biased = signAndExponent & 0x7fff;
    // The shift drops the explicit integer bit, which an infinity has set as well; whatever
    // remains marks a NaN.
    if (biased == 0x7fff) {
        // Read from the bits so that no invalid-operation flag is raised.
        binary.notANumber = (significand << 1) != 0;
        binary.infinite = !binary.notANumber;
        return binary;
    }
    binary.significand = significand;
    // Subnormals store the exponent 0 but are scaled as if it were 1. Subtracting 63 more makes
    // the significand a whole number instead of one with the point after its top bit.
    binary.exponent = std::max(biased, 1) - kExtendedExponentBias - (kSignificandBits - 1);
    return binary;
}

// The leading decimal digits of a value: digits[0] stands at 10^power.
struct Leading {
    std::array<char, kGeneratedDigits> digits{};
    int count = 0;
    int power = 0;
    bool sticky = false;  // a non-zero digit follows the generated ones
};

// Digits beyond the nineteenth are not stored; they only decide whether a 5 in the last place is
// an exact tie. Callers leave out leading zeros, since the first digit must be the one at
// 10^power.
void appendDigit(Leading& leading, int digit) {
    if (leading.count < kGeneratedDigits) {
        leading.digits[static_cast<std::size_t>(leading.count++)] = static_cast<char>('0' + digit);
    } else if (digit != 0) {
        leading.sticky = true;
    }
}

// Digits of a value below 2^64 * 2^124: the integer part, then the fraction
// digit by digit while ten times it still fits 128 bits.
Leading leadingOfSmall(std::uint64_t significand, int shift) {
    Leading leading;
    // Shifting a 64-bit number by 64 or more is undefined, hence the separate case.
    const std::uint64_t integer = shift >= 64 ? 0 : significand >> shift;
    const u128 mask = (u128{1} << shift) - 1;
    u128 fraction = u128{significand} & mask;
    if (integer != 0) {
        // Room for the 20 digits of 2^64 - 1, collected from the last to the first.
        std::array<char, 20> text{};
        int length = 0;
        for (std::uint64_t rest = integer; rest != 0; rest /= 10) {
            text[static_cast<std::size_t>(length++)] = static_cast<char>(rest % 10);
        }
        leading.power = length - 1;
        for (int i = length - 1; i >= 0; --i) {
            appendDigit(leading, text[static_cast<std::size_t>(i)]);
        }
    } else {
        leading.power = -1;
    }
    while (leading.count < kGeneratedDigits && fraction != 0) {
        // The fraction is below 2^shift, and with a shift of at most 124 ten times it stays below
        // 2^128.
        fraction *= 10;
        const int digit = static_cast<int>(fraction >> shift);
        fraction &= mask;
        // Zeros right after the point only move the power: 0.046875 starts at -1, drops to -2 on
        // its first 0, and then stores 46875.
        if (leading.count == 0 && digit == 0) {
            --leading.power;
        } else {
            appendDigit(leading, digit);
        }
    }
    leading.sticky = leading.sticky || fraction != 0;
    return leading;
}

// Any other value: significand * 2^exponent, or significand * 5^-exponent
// scaled by 10^exponent, as a big number in base 10^9.
Leading leadingOfAny(std::uint64_t significand, int exponent) {
    constexpr std::uint64_t kLimbBase = 1000000000;
    constexpr int kLimbDigits = 9;
    std::vector<std::uint32_t> limbs;  // least significant first
    for (std::uint64_t rest = significand; rest != 0; rest /= kLimbBase) {
        limbs.push_back(static_cast<std::uint32_t>(rest % kLimbBase));
    }
    auto multiply = [&limbs](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = limb * factor + carry;
            limb = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        for (; carry != 0; carry /= kLimbBase) {
            limbs.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
        }
    };
    // The largest steps whose products still fit 64 bits with any limb.
    const std::uint64_t step = exponent >= 0 ? std::uint64_t{1} << 28 : 244140625;  // 5^12
    const std::uint64_t base = exponent >= 0 ? 2 : 5;
    const int stepPower = exponent >= 0 ? 28 : 12;
    const int count = exponent >= 0 ? exponent : -exponent;
    for (int done = 0; done + stepPower <= count; done += stepPower) {
        multiply(step);
    }
    std::uint64_t last = 1;
    for (int i = 0; i < count % stepPower; ++i) {
        last *= base;
    }
    multiply(last);

    std::array<char, kLimbDigits> top{};
    int topLength = 0;
    // Needs a non-zero significand, or there would be no limb to read; writeFixed has returned for
    // 0 by then.
    for (std::uint32_t rest = limbs.back(); rest != 0; rest /= 10) {
        top[static_cast<std::size_t>(topLength++)] = static_cast<char>(rest % 10);
    }
    Leading leading;
    const int totalDigits = topLength + kLimbDigits * static_cast<int>(limbs.size() - 1);
    // For a negative exponent the factors of 5 have replaced halvings, and the power makes up for
    // it. The arithmetic on 3 * 2^-2: 3 * 25 = 75 has two digits, so the power is 2 - 1 - 2 = -1,
    // which is 0.75.
    leading.power = totalDigits - 1 + std::min(exponent, 0);
    for (int i = topLength - 1; i >= 0; --i) {
        appendDigit(leading, top[static_cast<std::size_t>(i)]);
    }
    // Lower limbs give all nine digits, inner zeros included. The loop goes on past the nineteenth
    // digit so that a later non-zero one still sets sticky.
    for (std::size_t limb = limbs.size() - 1; limb-- > 0;) {
        std::uint32_t divisor = static_cast<std::uint32_t>(kLimbBase / 10);
        for (int i = 0; i < kLimbDigits; ++i, divisor /= 10) {
            appendDigit(leading, static_cast<int>(limbs[limb] / divisor % 10));
        }
    }
    return leading;
}

// Step one: the 18 most significant digits, rounded to nearest (ties to even).
Leading shownDigits(const Binary& binary) {
    const int width = static_cast<int>(std::bit_width(binary.significand));
    Leading leading;
    // The 128-bit path serves while its limits hold; the big number takes over from 2^64 upwards
    // and for exponents under -124.
    if (binary.exponent < 0 && -binary.exponent <= 124) {
        leading = leadingOfSmall(binary.significand, -binary.exponent);
    } else if (binary.exponent >= 0 && width + binary.exponent <= 64) {
        leading = leadingOfSmall(binary.significand << binary.exponent, 0);
    } else {
        leading = leadingOfAny(binary.significand, binary.exponent);
    }
    // A value such as 0.5 runs out of digits early; the zeros let the rounding below and the
    // layout read each place.
    for (int i = leading.count; i < kGeneratedDigits; ++i) {
        leading.digits[static_cast<std::size_t>(i)] = '0';
    }
    const char dropped = leading.digits[kShownDigits];
    const bool odd = (leading.digits[kShownDigits - 1] - '0') % 2 != 0;
    leading.count = kShownDigits;
    // A dropped 5 with nothing after it is a tie and goes up only from an odd digit: a final 3
    // becomes 4, a final 2 stays.
    if (dropped > '5' || (dropped == '5' && (leading.sticky || odd))) {
        int i = kShownDigits - 1;
        for (; i >= 0 && leading.digits[static_cast<std::size_t>(i)] == '9'; --i) {
            leading.digits[static_cast<std::size_t>(i)] = '0';
        }
        // All nines carried over: the digits become 1 and zeros, one power higher. This can lift a
        // value just under 10^18 into exponent form.
        if (i < 0) {
            leading.digits[0] = '1';
            ++leading.power;
        } else {
            ++leading.digits[static_cast<std::size_t>(i)];
        }
    }
    leading.sticky = false;
    return leading;
}

// Takes no sign, so -0.001 with 2 decimals writes as 0.00.
std::string zeroText(int decimals, char separator) {
    std::string text = "0";
    if (decimals > 0) {
        text.push_back(separator);
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    return text;
}

std::string exponentForm(const Leading& shown, bool negative, int decimals, char separator) {
    std::string text;
    if (negative) {
        text.push_back('-');
    }
    text.push_back(shown.digits[0]);
    int last = kShownDigits - 1;
    while (last > 0 && shown.digits[static_cast<std::size_t>(last)] == '0') {
        --last;
    }
    if (last > 0) {
        text.push_back(separator);
        text.append(shown.digits.data() + 1, static_cast<std::size_t>(last));
    }
    text.push_back('E');
    const std::string power = std::to_string(shown.power);
    // The padding depends on the decimals asked for: 1.5 * 10^20 writes as 1.5E20 with 2 decimals
    // and as 1.5E020 with 3.
    if (decimals <= kMaxPaddedExponentDecimals && static_cast<int>(power.size()) < decimals) {
        text.append(static_cast<std::size_t>(decimals) - power.size(), '0');
    }
    text += power;
    return text;
}

// Steps three to five on the 18-digit form.
std::string fixedForm(const Leading& shown, bool negative, int decimals, char separator) {
    // The kept digits as a whole number of units of the last decimal, one
    // place in front for a carry.
    constexpr int kCapacity = 1 + kShownDigits + kMaxDecimals;
    // Large enough because writeFixed sends powers of at most 17 here and at most kMaxDecimals
    // decimals.
    std::array<char, kCapacity + 1> units{};
    // Digits from 10^power down to the last decimal. 12.345 with 2 decimals has the power 1, so 4
    // are kept, 1234; the next digit, 5, rounds them to 1235, which gives 12.35.
    const int keptCount = shown.power + decimals + 1;
    int length = 1;
    units[0] = '0';
    for (int i = 0; i < keptCount; ++i) {
        units[static_cast<std::size_t>(length++)] = i < kShownDigits ? shown.digits[static_cast<std::size_t>(i)] : '0';
    }
    // With no digit kept the first one still counts: 0.006 with 2 decimals becomes one unit, 0.01.
    // A negative count means less than a tenth of a unit, which leaves zero.
    const bool roundUp =
        keptCount >= 0 && keptCount < kShownDigits && shown.digits[static_cast<std::size_t>(keptCount)] >= '5';
    if (roundUp) {
        int i = length - 1;
        // The 0 in front ends this loop at the latest: 9.999 with 2 decimals goes from 0999 to
        // 1000, giving 10.00.
        for (; units[static_cast<std::size_t>(i)] == '9'; --i) {
            units[static_cast<std::size_t>(i)] = '0';
        }
        ++units[static_cast<std::size_t>(i)];
    }
    const char* first = std::find_if(units.data(), units.data() + length, [](char c) { return c != '0'; });
    const int significant = static_cast<int>(units.data() + length - first);
    if (significant == 0) {
        return zeroText(decimals, separator);
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(significant + decimals + 3));
    if (negative) {
        text.push_back('-');
    }
    const int integerDigits = significant - decimals;
    if (integerDigits > 0) {
        text.append(first, static_cast<std::size_t>(integerDigits));
    } else {
        text.push_back('0');
    }
    if (decimals > 0) {
        text.push_back(separator);
        // Fewer digits than decimals: 0.05 with 3 decimals is 50 units, so one 0 goes between the
        // separator and the digits.
        if (integerDigits < 0) {
            text.append(static_cast<std::size_t>(-integerDigits), '0');
            text.append(first, static_cast<std::size_t>(significant));
        } else {
            text.append(first + integerDigits, static_cast<std::size_t>(decimals));
        }
    }
    return text;
}

}  // namespace

std::string writeFixed(int decimals, long double value) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const Binary binary = decompose(value);
    // Has to precede the test for a zero significand, which would write a NaN or an infinity as 0.
    if (binary.notANumber) {
        return "NAN";
    }
    if (binary.infinite) {
        return binary.negative ? "-INF" : "INF";
    }
    const char separator = decimalSeparator();
    if (binary.significand == 0) {
        return zeroText(decimals, separator);
    }
    const int magnitudeBits = static_cast<int>(std::bit_width(binary.significand)) + binary.exponent;
    // The value is below 2^magnitudeBits. With 2 decimals the limit is -9966, so anything under
    // 2^-10, about 0.00098, ends here; that is well below the half unit of 0.005, and the digit
    // work is saved without changing the result.
    if (magnitudeBits * 1000 <= -kMilliLog2Of10 * (decimals + 1)) {
        return zeroText(decimals, separator);
    }
    const Leading shown = shownDigits(binary);
    // Tested on the rounded digits, since fixedForm has no room for a power that the rounding
    // raised to 18.
    if (shown.power >= kShownDigits) {
        return exponentForm(shown, binary.negative, decimals, separator);
    }
    return fixedForm(shown, binary.negative, decimals, separator);
}

}  // namespace numtext
