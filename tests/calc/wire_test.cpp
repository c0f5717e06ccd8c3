/*
 * Runs calc::wire on tables of typed diameter and strand count and compares each outcome through
 * check(). The good rows agree with 3.1415926 * d * d / 4 for one strand, and that times the count
 * for the total. The diameter is dealt with completely, from empty to unreadable to zero, before
 * the count is looked at.
 */
#include <gtest/gtest.h>

#include "calc/wire.h"
#include "expectations.h"

namespace {

using namespace calctest;
using calc::WireInput;

struct Row {
    const char* what;
    WireInput input;
    Expected expected;
};

void check(const Row& row) {
    SCOPED_TRACE(row.what);
    expectOutcome([&] { return calc::wire(row.input); }, row.expected);
}

Expected sections(const char* single, const char* total) { return writes({{"Edit8", single}, {"Edit9", total}}); }

TEST(Wire, CrossSections) {
    // The total uses the unrounded section: 0.1 x 19 gives 0.1492, where 19 times the printed
    // 0.0079 would be 0.1501. For 4e6 the single section is 4e12 times 3.1415926, so a longer pi
    // would change digits before the point.
    const Row rows[] = {
        {"1 x 1", {"1", "1"}, sections("0.7854", "0.7854")},
        {"0.5 x 7", {"0.5", "7"}, sections("0.1963", "1.3744")},
        {"2 x 10", {"2", "10"}, sections("3.1416", "31.4159")},
        {"0.1 x 19", {"0.1", "19"}, sections("0.0079", "0.1492")},
        {"1.25 x 3", {"1.25", "3"}, sections("1.2272", "3.6816")},
        {"seven-decimal pi shows in the integer digits",
         {"999999", "1"},
         sections("785396579204.4854", "785396579204.4854")},
        {"pi is 3.1415926 in extended, not the nearest double",
         {"4e6", "3"},
         sections("12566370400000.0000", "37699111200000.0000")},
        {"tiny diameter", {"0.0001", "1"}, sections("0.0000", "0.0000")},
        {"zero strands", {"3", "0"}, sections("7.0686", "0.0000")},
        {"leading zero in the count", {"2", "05"}, sections("3.1416", "15.7080")},
        {"total from the unrounded single section", {"0.1", "1000"}, sections("0.0079", "7.8540")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Wire, PromptsInCheckOrder) {
    // A zero diameter is reported even when the count is missing. The missing count is the one
    // case here that also writes a field, putting 1 into Edit7.
    const Row rows[] = {
        {"both empty", {"", ""}, warning("请输入直径!", "Edit6")},
        {"diameter empty", {"", "3"}, warning("请输入直径!", "Edit6")},
        {"diameter 0", {"0", "1"}, warning("无效的直径!", "Edit6")},
        {"diameter 0.0", {"0.0", "1"}, warning("无效的直径!", "Edit6")},
        {"diameter 000", {"000", "1"}, warning("无效的直径!", "Edit6")},
        {"diameter lone point", {".", "1"}, warning("无效的直径!", "Edit6")},
        {"diameter below the double range", {"1e-400", "1"}, warning("无效的直径!", "Edit6")},
        {"zero diameter before the missing count", {"0", ""}, warning("无效的直径!", "Edit6")},
        {"missing count is refilled with 1", {"2", ""}, warning("请输入根数!", "Edit7", {{"Edit7", "1"}})},
    };
    for (const Row& row : rows) check(row);
}

TEST(Wire, PastedTextsThatDoNotRead) {
    // The count is read as a signed 32-bit integer, whose largest value is 2147483647, so one more
    // already fails. A trailing blank makes it unreadable too.
    const Row rows[] = {
        {"diameter not a number", {"1.5.2", "1"}, notAFloat("1.5.2")},
        {"diameter read before the count is looked at", {"abc", ""}, notAFloat("abc")},
        {"diameter beyond the double range", {"1e400", "1"}, overflow()},
        {"count with a decimal point", {"2", "1.0"}, notAnInteger("1.0")},
        {"count with a trailing blank", {"2", "12 "}, notAnInteger("12 ")},
        {"count beyond 32 bits", {"2", "2147483648"}, notAnInteger("2147483648")},
        {"count not a number", {"2", "三"}, notAnInteger("三")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Wire, PastedNegativeValues) {
    // Squaring removes the sign of the diameter, while a negative count passes into the total. $A
    // is read as 10.
    const Row rows[] = {
        {"negative diameter as its absolute value", {"-2", "10"}, sections("3.1416", "31.4159")},
        {"negative count", {"2", "-3"}, sections("3.1416", "-9.4248")},
        {"hexadecimal count", {"2", "$A"}, sections("3.1416", "31.4159")},
    };
    for (const Row& row : rows) check(row);
}

}  // namespace
