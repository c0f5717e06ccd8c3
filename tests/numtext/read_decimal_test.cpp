/*
 * Runs numtext::readDecimal over fixed texts, each held in a row with its separator. Accepted
 * texts must give the expected long double exactly, down to the sign of a zero; refused ones must
 * raise EConvertError with the whole text in the message. Each test puts the row's separator in
 * force before reading, and the guard restores the previous one on leaving, so rows do not affect
 * each other. The rows cover the grammar, the limit on the written exponent, the range of the
 * 80-bit type and the comma as separator.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "numtext/failures.h"
#include "numtext/numtext.h"
#include "separator_guard.h"

namespace {

using numtext_test::SeparatorGuard;

// Rows for refusal give 0 as expected, and the refusing test never looks at it.
struct ReadCase {
    std::string text;
    long double expected;
    char separator = '.';
};

// The text is cut to 40 characters because some rows hold thousands of zeros.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
    return out << "'" << c.text.substr(0, 40) << "' with '" << c.separator << "'";
}

// Equality alone would take -0.0 for 0.0. A NaN on either side gives false.
bool sameBits(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

class DecimalAccepted : public testing::TestWithParam<ReadCase> {};

TEST_P(DecimalAccepted, ReadsTheValue) {
    const ReadCase& c = GetParam();
    const SeparatorGuard separator(c.separator);
    long double value = 0;
    // A throw ends the test here, so the starting 0 is never compared as if it had been read.
    ASSERT_NO_THROW(value = numtext::readDecimal(c.text));
    EXPECT_TRUE(sameBits(value, c.expected)) << static_cast<double>(value);
}

// In "0." + kManyZeros + "1e499" the 1 stands at decimal 4601, so the value is 10^-4601 times
// 10^499, or 1e-4102. The exponent is small, yet the zeros must be counted in full.
const std::string kManyZeros(4600, '0');

// Digits may be missing before the separator, after it or on both sides, so "." is 0 and "-." is
// negative zero. An exponent letter may stand without digits: "2e" and "2E+" are both 2. The
// 23-digit row exceeds a 64-bit integer and must still round to the nearest value.
INSTANTIATE_TEST_SUITE_P(Grammar, DecimalAccepted,
                         testing::Values(ReadCase{" 1.5 ", 1.5L}, ReadCase{"1e3", 1000.0L}, ReadCase{"007", 7.0L},
                                         ReadCase{"1.", 1.0L}, ReadCase{".5", 0.5L}, ReadCase{"+2", 2.0L},
                                         ReadCase{".", 0.0L}, ReadCase{"+.", 0.0L}, ReadCase{"-.", -0.0L},
                                         ReadCase{"-0", -0.0L}, ReadCase{".7", 0.7L}, ReadCase{"05", 5.0L},
                                         ReadCase{"2e", 2.0L}, ReadCase{"2E+", 2.0L}, ReadCase{"2e-", 2.0L},
                                         ReadCase{".e", 0.0L}, ReadCase{"1E-2", 0.01L},
                                         ReadCase{"   -3.25e+2   ", -325.0L}, ReadCase{"146.4129", 146.4129L},
                                         ReadCase{"0.1", 0.1L}, ReadCase{"3.3", 3.3L}, ReadCase{"999999", 999999.0L},
                                         ReadCase{"12345678901234567890123", 12345678901234567890123.0L},
                                         ReadCase{"0.000000000000000000000000000001", 1e-30L}));

// The limit applies to the exponent's value, not its length: twenty digits that amount to 499 are
// fine. 1e-4999 is within it and underflows to a zero that keeps the sign.
INSTANTIATE_TEST_SUITE_P(ExponentLimit, DecimalAccepted,
                         testing::Values(ReadCase{"1e499", 1e499L}, ReadCase{"1e500", 1e500L},
                                         ReadCase{"1e0500", 1e500L}, ReadCase{"1e00000000000000000499", 1e499L},
                                         ReadCase{"1e4931", 1e4931L}, ReadCase{"1e-4999", 0.0L},
                                         ReadCase{"-1e-4999", -0.0L}, ReadCase{"0." + kManyZeros + "1e499", 1e-4102L},
                                         ReadCase{"0.0001e500", 1e496L}));

// 1e-4952 reads as zero because it is less than half of LDBL_TRUE_MIN, about 1.8e-4951. The last
// row reaches 1e4932 by digits alone, without an exponent.
INSTANTIATE_TEST_SUITE_P(ExtendedRange, DecimalAccepted,
                         testing::Values(ReadCase{"1.18973149535723176502e4932", LDBL_MAX},
                                         ReadCase{"-1.18973149535723176502e4932", -LDBL_MAX},
                                         ReadCase{"3.36210314311209350626e-4932", LDBL_MIN},
                                         ReadCase{"3.64519953188247460253e-4951", LDBL_TRUE_MIN},
                                         ReadCase{"1e-4940", 1e-4940L}, ReadCase{"1e-4952", 0.0L},
                                         ReadCase{"1" + std::string(4932, '0'), 1e4932L}));

INSTANTIATE_TEST_SUITE_P(CommaSeparator, DecimalAccepted,
                         testing::Values(ReadCase{"1,5", 1.5L, ','}, ReadCase{",", 0.0L, ','},
                                         ReadCase{" -2,5e1 ", -25.0L, ','}, ReadCase{"3,", 3.0L, ','}));

class DecimalRefused : public testing::TestWithParam<ReadCase> {};

TEST_P(DecimalRefused, RaisesWithTheWholeText) {
    const ReadCase& c = GetParam();
    const SeparatorGuard separator(c.separator);
    try {
        // Returning normally is the failure here; the message check runs only once the exception
        // has been caught.
        numtext::readDecimal(c.text);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.message(), "'" + c.text + "' is not a valid floating point value");
    }
}

// Only spaces count as blanks, and only around the number, so a tab or an inner space is refused.
// A sign or an exponent needs a digit or a separator before the "e". The row with a NUL byte gives
// its length, since a plain literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(Grammar, DecimalRefused,
                         testing::Values(ReadCase{"", 0}, ReadCase{"-", 0}, ReadCase{"+", 0}, ReadCase{" ", 0},
                                         ReadCase{"e5", 0}, ReadCase{"1.5.2", 0}, ReadCase{"1,5", 0}, ReadCase{"..", 0},
                                         ReadCase{"\t1", 0}, ReadCase{"1\t", 0}, ReadCase{"1 2", 0},
                                         ReadCase{"1 e3", 0}, ReadCase{"1e 3", 0}, ReadCase{"1e5.", 0},
                                         ReadCase{"1e+-5", 0}, ReadCase{"++1", 0}, ReadCase{"+-1", 0},
                                         ReadCase{"- 1", 0}, ReadCase{"0x10", 0}, ReadCase{"inf", 0},
                                         ReadCase{"nan", 0}, ReadCase{"1e2e3", 0}, ReadCase{"1d", 0},
                                         ReadCase{std::string("1\0", 2), 0}, ReadCase{"\xA3\xB1", 0}));

// The exponent is judged as written: 1e-5000 is refused although 1e-4999 quietly becomes zero.
INSTANTIATE_TEST_SUITE_P(ExponentLimit, DecimalRefused,
                         testing::Values(ReadCase{"1e5000", 0}, ReadCase{"1e-5000", 0}, ReadCase{"1e50000", 0},
                                         ReadCase{"0.001e5000", 0}, ReadCase{"1e05000", 0}));

INSTANTIATE_TEST_SUITE_P(ExtendedRange, DecimalRefused,
                         testing::Values(ReadCase{"1e4933", 0}, ReadCase{"2e4932", 0}, ReadCase{"-1.2e4932", 0},
                                         ReadCase{"1.18973149535723176509e4932", 0}, ReadCase{"1e4999", 0},
                                         ReadCase{"1" + std::string(4933, '0'), 0}));

// The separator in force replaces the point rather than joining it, so "1.5" is refused under a
// comma.
INSTANTIATE_TEST_SUITE_P(CommaSeparator, DecimalRefused,
                         testing::Values(ReadCase{"1.5", 0, ','}, ReadCase{"1,5,", 0, ','}, ReadCase{".", 0, ','}));

}  // namespace
