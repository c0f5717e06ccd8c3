/*
 * Holds numtext::writeFixed to fixed rows of decimals, value and text. Each row runs twice: once
 * against writeFixed, and once against the exact reference used by the random tests, where that
 * reference applies. The rows share one rule: the value is first brought to 18 significant digits,
 * then rounded at the requested decimal with halves going away from zero. A result of zero has no
 * minus, and from 1e18 upwards the text changes to exponent form.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "exact_decimal.h"
#include "numtext/numtext.h"
#include "separator_guard.h"

namespace {

using numtext_test::SeparatorGuard;

struct FixedCase {
    // A negative count acts as zero: -3 decimals of 2.5 give "3".
    int decimals;
    long double value;
    // No more than 18 significant digits come from the value, so 1/3 at 30 decimals is eighteen 3s
    // followed by twelve zeros.
    std::string expected;
    char separator = '.';
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c) {
    // The value is shown as a double and is only approximate; neighbours made with std::nextafter
    // look the same in the output.
    return out << "%." << c.decimals << "f of " << static_cast<double>(c.value) << " -> " << c.expected;
}

class FixedWriting : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedWriting, WritesTheText) {
    const FixedCase& c = GetParam();
    const SeparatorGuard separator(c.separator);
    EXPECT_EQ(numtext::writeFixed(c.decimals, c.value), c.expected);
}

// The reference agrees with every row written with '.', so it can be trusted
// for the random comparisons.
TEST_P(FixedWriting, ReferenceAgrees) {
    const FixedCase& c = GetParam();
    // The reference knows only '.', finite values and real decimal counts.
    if (c.separator != '.' || !std::isfinite(c.value) || c.decimals < 0) {
        // Such a row passes without a comparison; WritesTheText still checks it.
        return;
    }
    EXPECT_EQ(numtext_test::expectedFixed(c.decimals, c.value), c.expected);
}

// The value just under 0.125 is 0.12499999999999999999 and becomes 0.125 at 18 digits, then 0.13;
// rounding the stored value directly would give 0.12. A carry may lengthen the whole part, as
// 999.96 becomes 1000.0 at one decimal.
INSTANTIATE_TEST_SUITE_P(Rounding, FixedWriting,
                         testing::Values(FixedCase{2, 0.125L, "0.13"}, FixedCase{2, -0.125L, "-0.13"},
                                         FixedCase{0, 2.5L, "3"}, FixedCase{0, 0.5L, "1"}, FixedCase{0, -0.5L, "-1"},
                                         FixedCase{0, 0.4999999L, "0"}, FixedCase{1, 999.96L, "1000.0"},
                                         FixedCase{4, 9.99995L, "10.0000"}, FixedCase{3, 0.0005L, "0.001"},
                                         FixedCase{3, 0.00049L, "0.000"},
                                         // Rounded first to 18 digits, 0.12499999999999999999 becomes 0.125.
                                         FixedCase{2, std::nextafter(0.125L, 0.0L), "0.13"},
                                         FixedCase{2, std::nextafter(0.125L, 1.0L), "0.13"},
                                         FixedCase{2, std::nextafter(0.115L, 0.0L), "0.12"},
                                         FixedCase{4, 146.41285L, "146.4129"}, FixedCase{6, 2.0L / 3.0L, "0.666667"},
                                         FixedCase{6, 1.0L / 3.0L, "0.333333"}, FixedCase{6, 5e-7L, "0.000001"},
                                         FixedCase{6, -5e-7L, "-0.000001"}, FixedCase{6, 4e-7L, "0.000000"}));

// The minus depends on the rounded digits, not on the stored sign: -0.004 gives "0.00" while
// -0.006 gives "-0.01".
INSTANTIATE_TEST_SUITE_P(SignOfZero, FixedWriting,
                         testing::Values(FixedCase{2, -0.004L, "0.00"}, FixedCase{2, -0.006L, "-0.01"},
                                         FixedCase{2, 0.0L, "0.00"}, FixedCase{2, -0.0L, "0.00"},
                                         FixedCase{0, -0.0L, "0"}, FixedCase{0, -0.4L, "0"},
                                         FixedCase{4, -LDBL_TRUE_MIN, "0.0000"}, FixedCase{6, LDBL_MIN, "0.000000"}));

// Once the 18 digits are used up, the remaining decimals are filled with zeros.
// 12345678901234567.89 has 17 whole digits, which leaves one decimal, so it ends in .90. With 18
// whole digits, 123456789012345678.9 rounds to the unit and ends in 679.
INSTANTIATE_TEST_SUITE_P(Layout, FixedWriting,
                         testing::Values(FixedCase{2, 1234567.0L, "1234567.00"}, FixedCase{4, 0.5L, "0.5000"},
                                         FixedCase{3, 0.01L, "0.010"}, FixedCase{0, 99000000.0L, "99000000"},
                                         FixedCase{4, 0.1L, "0.1000"}, FixedCase{2, 1.0L, "1.00"},
                                         FixedCase{3, 470.0L, "470.000"}, FixedCase{6, 0.000470L, "0.000470"},
                                         FixedCase{2, 12345678901234567.89L, "12345678901234567.90"},
                                         FixedCase{4, 123456789012345678.9L, "123456789012345679.0000"},
                                         FixedCase{6, 999999999999999999.0L, "999999999999999999.000000"},
                                         FixedCase{2, 1.5L, "1,50", ','}, FixedCase{0, 2.5L, "3", ','}));

// The decimals no longer set the digits after the separator here: the mantissa keeps up to 18
// digits and drops trailing zeros. They affect the exponent instead: 3 and 4 pad it to that many
// digits, "1E018" and "1E0018", while 0, 2 and 6 leave it as "1E18". The form is chosen after
// rounding to 18 digits, so 999999999999999999.7 is written as "1E18".
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, FixedWriting,
    testing::Values(FixedCase{0, 1e18L, "1E18"}, FixedCase{2, 1e18L, "1E18"}, FixedCase{3, 1e18L, "1E018"},
                    FixedCase{4, 1e18L, "1E0018"}, FixedCase{6, 1e18L, "1E18"}, FixedCase{2, 1.5e19L, "1.5E19"},
                    FixedCase{3, 1.5e19L, "1.5E019"}, FixedCase{4, 1.5e19L, "1.5E0019"},
                    FixedCase{6, 1.5e19L, "1.5E19"}, FixedCase{2, -1.5e19L, "-1.5E19"}, FixedCase{4, 1e300L, "1E0300"},
                    FixedCase{6, 1e300L, "1E300"}, FixedCase{2, 999999999999999999.7L, "1E18"},
                    FixedCase{2, 123456789012345678901.0L, "1.23456789012345679E20"},
                    FixedCase{2, LDBL_MAX, "1.18973149535723177E4932"},
                    FixedCase{4, -LDBL_MAX, "-1.18973149535723177E4932"}, FixedCase{2, 1.5e19L, "1,5E19", ','}));

// No page writes these, but they must give a text and nothing worse.
INSTANTIATE_TEST_SUITE_P(NotFinite, FixedWriting,
                         testing::Values(FixedCase{2, std::numeric_limits<long double>::infinity(), "INF"},
                                         FixedCase{4, -std::numeric_limits<long double>::infinity(), "-INF"},
                                         FixedCase{0, std::numeric_limits<long double>::quiet_NaN(), "NAN"}));

// Formats no page uses keep to the same rules.
INSTANTIATE_TEST_SUITE_P(OtherDecimals, FixedWriting,
                         testing::Values(FixedCase{1, 0.05L, "0.1"}, FixedCase{5, 1e18L, "1E18"},
                                         FixedCase{-3, 2.5L, "3"}, FixedCase{20, 1e-20L, "0.00000000000000000001"},
                                         FixedCase{30, 1.0L / 3.0L, "0.333333333333333333000000000000"},
                                         FixedCase{40, 1.5e-30L, "0.0000000000000000000000000000015000000000"}));

}  // namespace
