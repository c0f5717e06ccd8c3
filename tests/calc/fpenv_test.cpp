/*
 * Pins the floating-point rules that the calculations rest on: which results raise an exception,
 * which pass, and how arithmetic rounds. Each table row holds a small function and either its
 * value or its failure, and expectRow runs it and checks which of the two came about. The last
 * test looks at the processor's arithmetic itself after fpenv::setUp. The numbers assume a long
 * double with a 64-bit significand, the x87 extended format.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "expectations.h"
#include "numtext/fpenv.h"

namespace {

using calctest::Failure;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Every row sets exactly one of value and failure; expectRow reads value without a test once
// failure is known to be empty.
struct Row {
    const char* what;
    std::function<long double()> run;
    std::optional<long double> value;  // expected result when there is no failure
    std::optional<Failure> failure;
};

// A failed ASSERT returns from this function only, so the caller's loop still runs the remaining
// rows. In the first branch that return also prevents the read of an empty value.
void expectRow(const Row& row) {
    SCOPED_TRACE(row.what);
    try {
        const long double result = row.run();
        ASSERT_FALSE(row.failure) << "expected " << calctest::nameOf(*row.failure) << ", got "
                                  << static_cast<double>(result);
        // Compares exactly, with no tolerance, as the rows are about the last bit and the edges of
        // the range.
        EXPECT_EQ(result, *row.value);
    } catch (const Exception& failure) {
        ASSERT_TRUE(row.failure) << "unexpected failure " << failure.message();
        EXPECT_STREQ(calctest::nameOf(calctest::classify(failure)), calctest::nameOf(*row.failure));
    }
}

// The smallest magnitude that rounds to infinity as a double, and the largest
// one below it that still rounds to DBL_MAX.
constexpr long double kFirstOverflowing = 0x1p1024L - 0x1p970L;
// DBL_MAX is 2^1024 - 2^971, and the next step up would be 2^1024. Halfway between them lies
// 2^1024 - 2^970, a tie that rounds to even and so to infinity. Extended values of this size are
// 2^960 apart, so this constant is the nearest one below the tie.
constexpr long double kLastHeld = 0x1p1024L - 0x1p970L - 0x1p960L;

// Overflow is judged after rounding, not by comparison with DBL_MAX: kLastHeld is larger than
// DBL_MAX and still passes. Values too small for a double become zero without a failure, and
// 2^-1074, the smallest denormal, survives.
TEST(ToDouble, OverflowFailsUnderflowDoesNot) {
    const Row rows[] = {
        {"ordinary value", [] { return fpenv::toDouble(1.5L); }, 1.5L, {}},
        {"largest double", [] { return fpenv::toDouble(DBL_MAX); }, DBL_MAX, {}},
        {"just below the rounding edge", [] { return fpenv::toDouble(kLastHeld); }, DBL_MAX, {}},
        {"rounding edge", [] { return fpenv::toDouble(kFirstOverflowing); }, {}, Failure::Overflow},
        {"negative rounding edge", [] { return fpenv::toDouble(-kFirstOverflowing); }, {}, Failure::Overflow},
        {"1e400", [] { return fpenv::toDouble(1e400L); }, {}, Failure::Overflow},
        {"-1e400", [] { return fpenv::toDouble(-1e400L); }, {}, Failure::Overflow},
        {"largest extended", [] { return fpenv::toDouble(LDBL_MAX); }, {}, Failure::Overflow},
        {"1e-400 underflows to zero", [] { return fpenv::toDouble(1e-400L); }, 0.0L, {}},
        {"-1e-400 underflows to zero", [] { return fpenv::toDouble(-1e-400L); }, -0.0L, {}},
        {"denormal double", [] { return fpenv::toDouble(0x1p-1074L); }, 0x1p-1074L, {}},
        {"rounds to the nearest double", [] { return fpenv::toDouble(1.0L + 0x1p-60L); }, 1.0L, {}},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(Divide, ZeroInvalidAndOverflowingQuotients) {
    const Row rows[] = {
        {"ordinary quotient", [] { return fpenv::divide(1.0L, 4.0L); }, 0.25L, {}},
        {"extended quotient", [] { return fpenv::divide(1.1L, 1.0L); }, 1.1L, {}},
        {"1 / 0", [] { return fpenv::divide(1.0L, 0.0L); }, {}, Failure::ZeroDivide},
        {"-1 / 0", [] { return fpenv::divide(-1.0L, 0.0L); }, {}, Failure::ZeroDivide},
        {"1 / -0", [] { return fpenv::divide(1.0L, -0.0L); }, {}, Failure::ZeroDivide},
        {"0 / 0", [] { return fpenv::divide(0.0L, 0.0L); }, {}, Failure::InvalidOp},
        {"NaN dividend", [] { return fpenv::divide(kNaN, 1.0L); }, {}, Failure::InvalidOp},
        {"NaN divisor", [] { return fpenv::divide(1.0L, kNaN); }, {}, Failure::InvalidOp},
        {"NaN over zero", [] { return fpenv::divide(kNaN, 0.0L); }, {}, Failure::InvalidOp},
        {"infinity over infinity", [] { return fpenv::divide(kInf, kInf); }, {}, Failure::InvalidOp},
        {"quotient beyond extended", [] { return fpenv::divide(LDBL_MAX, 0.5L); }, {}, Failure::Overflow},
        {"negative quotient beyond extended", [] { return fpenv::divide(-LDBL_MAX, 0.25L); }, {}, Failure::Overflow},
        {"quotient beyond double is fine", [] { return fpenv::divide(1e300L, 1e-300L); }, 1e300L / 1e-300L, {}},
        {"underflowing quotient stands", [] { return fpenv::divide(LDBL_MIN, 0x1p10L); }, LDBL_MIN / 0x1p10L, {}},
        {"zero dividend", [] { return fpenv::divide(0.0L, 3.0L); }, 0.0L, {}},
    };
    for (const Row& row : rows) expectRow(row);
}

// The value comes back unchanged or the call throws: either infinity is an overflow, NaN an
// invalid operation. Denormals count as ordinary numbers.
TEST(Checked, InfinityAndNaNFail) {
    const Row rows[] = {
        {"finite value passes", [] { return fpenv::checked(2.5L); }, 2.5L, {}},
        {"denormal passes", [] { return fpenv::checked(LDBL_MIN / 4); }, LDBL_MIN / 4, {}},
        {"largest extended passes", [] { return fpenv::checked(LDBL_MAX); }, LDBL_MAX, {}},
        {"infinity", [] { return fpenv::checked(kInf); }, {}, Failure::Overflow},
        {"negative infinity", [] { return fpenv::checked(-kInf); }, {}, Failure::Overflow},
        {"NaN", [] { return fpenv::checked(kNaN); }, {}, Failure::InvalidOp},
    };
    for (const Row& row : rows) expectRow(row);
}

// The overflow and zeroDivide builders in expectations.h repeat the first two texts, so a change
// of wording must be made there as well.
TEST(FailureTexts, AsTheFailureReportShowsThem) {
    EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
    EXPECT_EQ(EOverflow().message(), "Floating point overflow");
    EXPECT_EQ(EInvalidOp().message(), "Invalid floating point operation");
}

TEST(SetUp, ExtendedPrecisionRoundToNearestTrapsMasked) {
    fpenv::setUp();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);

    // The operands are volatile so that the sums are computed at run time, in the environment
    // under test, and not folded by the compiler.
    volatile long double one = 1.0L;
    volatile long double lastBit = 0x1p-63L;  // the 64th significand bit
    EXPECT_NE(one + lastBit, one) << "arithmetic must keep a 64-bit significand";
    volatile long double halfLastBit = 0x1p-64L;
    // 1 + 2^-64 lies midway between 1 and 1 + 2^-63; the tie goes to 1, whose last bit is 0.
    EXPECT_EQ(one + halfLastBit, one) << "a tie must round to even";
    volatile long double threeQuarters = 0x1.8p-64L;
    // 0x1.8p-64 is three quarters of the last bit, so the nearest value is one step above 1.
    EXPECT_EQ(one + threeQuarters, one + 0x1p-63L) << "above a tie rounds up";

    // Infinities are computed, not trapped: other code relies on them.
    volatile long double huge = LDBL_MAX;
    // With overflow unmasked this product would raise a signal and end the test run instead of
    // giving infinity.
    EXPECT_TRUE(std::isinf(huge * 2));
    volatile double hugeDouble = DBL_MAX;
    EXPECT_TRUE(std::isinf(hugeDouble * 2));
    volatile double zero = 0.0;
    EXPECT_TRUE(std::isnan(zero / zero));
}

}  // namespace
