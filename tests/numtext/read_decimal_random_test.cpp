// Decimal reading against the C library's correctly rounded reader, on texts
// written with this system's separator and blanks, given to strtold in the
// plain C form.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "numtext/failures.h"
#include "numtext/numtext.h"
#include "separator_guard.h"

namespace {

using numtext_test::SeparatorGuard;

struct Texts {
    std::string ours;   // as a user or a page may hold it
    std::string cForm;  // the same number for strtold in the C locale, which the test never leaves
};

// maxDigits does not count the extra leading zeros randomText may add. When both exponent limits
// are 0, the exponent part becomes optional instead of certain.
struct Shape {
    const char* name;
    int maxDigits;
    int minExponent;
    int maxExponent;
    char separator;
    int cases;
};

// gtest prints a parameter through this operator, so a failing row shows its name rather than the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Shape& s) { return out << s.name; }

// Both spellings grow from the same sign, digits and separator position, so they differ only in
// blanks, separator character and exponent style. Any change to one spelling must keep the number
// equal in the other, or the comparison means nothing.
Texts randomText(std::mt19937_64& random, const Shape& shape) {
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Texts texts;
    // The product is zero in five draws of eight, so texts without blanks stay the most frequent.
    const std::string blanksBefore(static_cast<std::size_t>(pick(0, 1) * pick(0, 3)), ' ');
    const std::string blanksAfter(static_cast<std::size_t>(pick(0, 1) * pick(0, 3)), ' ');
    const int sign = pick(0, 2);
    const char* signText = sign == 0 ? "" : sign == 1 ? "+" : "-";
    std::string digits(static_cast<std::size_t>(pick(1, shape.maxDigits)), '0');
    for (char& d : digits) {
        d = static_cast<char>('0' + pick(0, 9));
    }
    // Leading zeros now and then, as typed texts have them.
    if (pick(0, 4) == 0) {
        // These zeros come on top of maxDigits, so a text can hold up to five digits more than its
        // shape says.
        digits.insert(0, static_cast<std::size_t>(pick(1, 5)), '0');
    }
    // Position 0 gives the form ".5" and position digits.size() the form "5.". There is at least
    // one digit, so a lone separator never arises here.
    const int separatorAt = pick(-1, static_cast<int>(digits.size()));  // -1: none
    std::string mantissa = digits;
    std::string cMantissa = digits;
    if (separatorAt >= 0) {
        mantissa.insert(static_cast<std::size_t>(separatorAt), 1, shape.separator);
        cMantissa.insert(static_cast<std::size_t>(separatorAt), 1, '.');
    }
    std::string exponentText;
    std::string cExponent = "e0";
    // A shape limited to exponent 0 still writes "e0", "E+0" and the like in about half its texts;
    // the others keep cExponent at "e0", which leaves the value unchanged.
    if (shape.maxExponent != 0 || shape.minExponent != 0 || pick(0, 1) == 1) {
        const int exponent = pick(shape.minExponent, shape.maxExponent);
        const char* letter = pick(0, 1) == 0 ? "e" : "E";
        // std::to_string supplies the minus itself, so only a plus has to be added by hand.
        const bool explicitPlus = exponent >= 0 && pick(0, 1) == 1;
        exponentText = letter + std::string(explicitPlus ? "+" : "") + std::to_string(exponent);
        cExponent = "e" + std::to_string(exponent);
    }
    texts.ours = blanksBefore + signText + mantissa + exponentText + blanksAfter;
    texts.cForm = signText + cMantissa + cExponent;
    return texts;
}

class DecimalAgainstLibrary : public testing::TestWithParam<Shape> {};

TEST_P(DecimalAgainstLibrary, SameBitsOrBothOutOfRange) {
    const Shape& shape = GetParam();
    const SeparatorGuard separator(shape.separator);
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937_64 random(20240611);
    int failures = 0;
    for (int i = 0; i < shape.cases && failures < 10; ++i) {
        const Texts texts = randomText(random, shape);
        const long double expected = std::strtold(texts.cForm.c_str(), nullptr);
        // strtold answers overflow with an infinity, where readDecimal must throw. Underflow is no
        // error on either side: a zero or a denormal goes on to the bit comparison below.
        if (std::isinf(expected)) {
            EXPECT_THROW(numtext::readDecimal(texts.ours), EConvertError) << texts.ours;
            continue;
        }
        long double value = 0;
        try {
            value = numtext::readDecimal(texts.ours);
        } catch (const EConvertError&) {
            ADD_FAILURE() << "refused '" << texts.ours << "'";
            ++failures;
            continue;
        }
        // The sign is compared apart because -0.0 == 0.0 holds, and "-0" has to keep its minus.
        if (!(value == expected && std::signbit(value) == std::signbit(expected))) {
            // The casts are for display only; two values that differ in their last long double
            // bits can print alike here.
            ADD_FAILURE() << "'" << texts.ours << "' read " << static_cast<double>(value) << ", C library "
                          << static_cast<double>(expected) << " from " << texts.cForm;
            ++failures;
        }
    }
}

// Exponents stay within 4999 because readDecimal refuses larger ones even where strtold gives
// zero, as for 1e-5000. Near 4932 the shapes mix finite values with overflow, and near -4950
// normal values, denormals and zeros.
INSTANTIATE_TEST_SUITE_P(Shapes, DecimalAgainstLibrary,
                         testing::Values(Shape{"typed values", 7, 0, 0, '.', 100000},
                                         Shape{"short with small exponents", 19, -30, 30, '.', 100000},
                                         Shape{"just past the short form", 24, -40, 40, '.', 50000},
                                         Shape{"long mantissas", 60, -60, 60, '.', 30000},
                                         Shape{"whole exponent range", 25, -4999, 4999, '.', 50000},
                                         Shape{"near overflow", 22, 4900, 4940, '.', 20000},
                                         Shape{"near underflow", 22, -4980, -4920, '.', 20000},
                                         Shape{"comma separator", 20, -40, 40, ',', 30000}));

}  // namespace
