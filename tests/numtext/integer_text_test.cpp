/*
 * Pins integer reading and writing by tables. Accepted texts are compared by value, refused ones
 * by the message of the EConvertError they raise, and written numbers by their exact text. A last
 * test sends numbers through writing and then reading, which ties the two halves together at the
 * ends of the 32-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "numtext/failures.h"
#include "numtext/numtext.h"

namespace {

struct IntegerCase {
    // A std::string and not a literal pointer, so that a case can hold a zero byte.
    std::string text;
    // Not looked at by IntegerRefused, whose tables fill in 0.
    std::int32_t expected;
};

// The quotes make leading and trailing blanks visible in a failure message.
std::ostream& operator<<(std::ostream& out, const IntegerCase& c) { return out << "'" << c.text << "'"; }

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class IntegerAccepted : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerAccepted, ReadsTheValue) {
    const IntegerCase& c = GetParam();
    std::int32_t value = 0;
    // value is declared outside because the macro puts the statement in a block of its own; a
    // throw ends the test before the comparison.
    ASSERT_NO_THROW(value = numtext::readInteger(c.text));
    EXPECT_EQ(value, c.expected);
}

// Leading zeros do not count toward the size, so 26 digits can still be the maximum. The minimum
// needs its sign taken into account before the range check, as 2147483648 alone does not fit.
INSTANTIATE_TEST_SUITE_P(Decimal, IntegerAccepted,
                         testing::Values(IntegerCase{"007", 7}, IntegerCase{" 12", 12}, IntegerCase{"   +5", 5},
                                         IntegerCase{"-0", 0}, IntegerCase{"0", 0}, IntegerCase{"-2147483648", kMin},
                                         IntegerCase{"2147483647", kMax}, IntegerCase{"+2147483647", kMax},
                                         IntegerCase{"00000000000000002147483647", kMax},
                                         IntegerCase{"-00000000000000002147483648", kMin}, IntegerCase{"473", 473}));

// Eight digits fill the 32-bit pattern, so $FFFFFFFF is -1, and a minus negates that pattern:
// -$FFFFFFFF is 1 and -$80000000 is again the minimum.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, IntegerAccepted,
                         testing::Values(IntegerCase{"$1F", 31}, IntegerCase{"$1f", 31}, IntegerCase{"x1f", 31},
                                         IntegerCase{"X1F", 31}, IntegerCase{"0x1F", 31}, IntegerCase{"0XaB", 171},
                                         IntegerCase{" -$1F", -31}, IntegerCase{"+$10", 16},
                                         IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"-$FFFFFFFF", 1},
                                         IntegerCase{"$7FFFFFFF", kMax}, IntegerCase{"0x80000000", kMin},
                                         IntegerCase{"-$80000000", kMin}, IntegerCase{"-$7FFFFFFF", -kMax},
                                         IntegerCase{"$000000000001", 1}, IntegerCase{"$0", 0}));

class IntegerRefused : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRefused, RaisesWithTheWholeText) {
    const IntegerCase& c = GetParam();
    // Caught by hand and not with EXPECT_THROW, since the message must be compared as well.
    try {
        numtext::readInteger(c.text);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.message(), "'" + c.text + "' is not a valid integer value");
    }
}

// Blanks are allowed in front but not behind or after the sign, and a tab is no blank. The last
// case gives its length, 2; without it the string would end at the zero byte and be the valid "1".
INSTANTIATE_TEST_SUITE_P(Decimal, IntegerRefused,
                         testing::Values(IntegerCase{"", 0}, IntegerCase{" ", 0}, IntegerCase{"12 ", 0},
                                         IntegerCase{"2147483648", 0}, IntegerCase{"-2147483649", 0},
                                         IntegerCase{"99999999999999999999", 0}, IntegerCase{"1-1", 0},
                                         IntegerCase{"1.0", 0}, IntegerCase{"+", 0}, IntegerCase{"-", 0},
                                         IntegerCase{"--1", 0}, IntegerCase{"+-1", 0}, IntegerCase{"- 1", 0},
                                         IntegerCase{"\t1", 0}, IntegerCase{"1e3", 0}, IntegerCase{"١", 0},
                                         IntegerCase{std::string("1\0", 2), 0}));

// $100000000 is 2^32, the first value past the pattern. A prefix counts only right after the sign,
// so "00x1" and "0$1" are read as decimal and fail at the letter or the dollar.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, IntegerRefused,
                         testing::Values(IntegerCase{"$", 0}, IntegerCase{"0x", 0}, IntegerCase{"X", 0},
                                         IntegerCase{"$123456789", 0}, IntegerCase{"$100000000", 0},
                                         IntegerCase{"$G", 0}, IntegerCase{"0x-1", 0}, IntegerCase{"$ 1", 0},
                                         IntegerCase{"00x1", 0}, IntegerCase{"0$1", 0}, IntegerCase{"$1F ", 0},
                                         IntegerCase{"#1F", 0}, IntegerCase{"0h1F", 0}, IntegerCase{"$$1", 0}));

struct WriteIntegerCase {
    // 64 bits wide, although reading gives back 32.
    std::int64_t value;
    const char* expected;
};

class IntegerWriting : public testing::TestWithParam<WriteIntegerCase> {};

TEST_P(IntegerWriting, PlainDigits) { EXPECT_EQ(numtext::writeInteger(GetParam().value), GetParam().expected); }

// The 64-bit minimum has no positive counterpart, so writing cannot simply negate it as a signed
// number first.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerWriting,
    testing::Values(WriteIntegerCase{0, "0"}, WriteIntegerCase{-1, "-1"}, WriteIntegerCase{473, "473"},
                    WriteIntegerCase{-2147483648LL, "-2147483648"}, WriteIntegerCase{1000000000000LL, "1000000000000"},
                    WriteIntegerCase{std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
                    WriteIntegerCase{std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}));

// What a page builds by integer writing, integer reading gives back.
TEST(IntegerRoundTrip, WrittenTextReadsBack) {
    // Both ends with their neighbours, and the steps from 9 to 10 and 99 to 100, where the text
    // gets a digit longer.
    for (std::int32_t value : {kMin, kMin + 1, -1000000, -1, 0, 1, 9, 10, 99, 100, kMax - 1, kMax}) {
        EXPECT_EQ(numtext::readInteger(numtext::writeInteger(value)), value);
    }
}

}  // namespace
