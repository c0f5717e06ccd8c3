/*
 * Checks the power calculation, voltage squared over resistance, with its prompts and failures.
 * Each row gives the two texts as typed and the expected outcome, and check runs them for one
 * PowerGroup, which decides the fields that are written and focused. Most rows use the first
 * group; a shorter table repeats the main cases for the second. The order of checks matters: the
 * voltage is settled completely before the resistance is looked at.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "calc/power.h"
#include "expectations.h"

namespace {

using namespace calctest;
using calc::kFindPowerGroup;
using calc::kSecondPowerGroup;
using calc::PowerGroup;

// The message is compared exactly, so the bare carriage returns and the three dots are part of
// what is expected.
constexpr const char* kShortCircuit = "电阻=0 ?\r\r短路了...";

struct Row {
    const char* what;
    std::string_view voltage, resistance;
    Expected expected;
};

void check(const PowerGroup& group, const Row& row) {
    SCOPED_TRACE(row.what);
    expectOutcome([&] { return calc::power(group, row.voltage, row.resistance); }, row.expected);
}

// The result field of kFindPowerGroup only; rows for the second group spell out theirs.
Expected watts(const char* text) { return writes({{"Edit12", text}}); }

// 220 V on 1936 ohm is 48400 / 1936 = 25 W. 12 V on 4.7 ohm is 144 / 4.7 = 30.638..., shown as
// 30.64. The sign of the voltage vanishes in the square, while that of the resistance stays.
TEST(Power, Results) {
    const Row rows[] = {
        {"25 W lamp", "220", "1936", watts("25.00")},
        {"100 W", "220", "484", watts("100.00")},
        {"1 kW", "220", "48.4", watts("1000.00")},
        {"12 V on 4.7 ohm", "12", "4.7", watts("30.64")},
        {"36 V on 2 ohm", "36", "2", watts("648.00")},
        {"small power rounds to two decimals", "3.3", "1000", watts("0.01")},
        {"negative resistance gives negative power", "36", "-2", watts("-648.00")},
        {"negative voltage gives the same power", "-36", "2", watts("648.00")},
    };
    for (const Row& row : rows) check(kFindPowerGroup, row);
}

// Zero is judged by the number read, not by the text: "0.0", "00" and a lone point all count as
// zero. So does 1e-400, which underflows to zero as a double.
TEST(Power, PromptsInCheckOrder) {
    const Row rows[] = {
        {"both empty", "", "", warning("请输入电压!", "Edit10")},
        {"voltage empty, resistance zero", "", "0", warning("请输入电压!", "Edit10")},
        {"voltage zero before the missing resistance", "0", "", error("无效的电压值！", "Edit10")},
        {"voltage 0.0", "0.0", "10", error("无效的电压值！", "Edit10")},
        {"voltage lone point", ".", "10", error("无效的电压值！", "Edit10")},
        {"voltage zero before an unreadable resistance", "0", "x", error("无效的电压值！", "Edit10")},
        {"resistance empty", "220", "", warning("请输入电阻!", "Edit11")},
        {"resistance zero", "220", "0", error(kShortCircuit, "Edit11")},
        {"resistance 00", "220", "00", error(kShortCircuit, "Edit11")},
        {"resistance below the double range", "220", "1e-400", error(kShortCircuit, "Edit11")},
    };
    for (const Row& row : rows) check(kFindPowerGroup, row);
}

// A text that cannot be read raises an exception instead of a prompt. With "-" and an empty
// resistance it is the voltage that fails, before the missing resistance is noticed.
TEST(Power, PastedTextsThatDoNotRead) {
    const Row rows[] = {
        {"voltage not a number", "2,2", "10", notAFloat("2,2")},
        {"voltage examined before the resistance", "-", "", notAFloat("-")},
        {"resistance not a number", "220", "e5", notAFloat("e5")},
        {"voltage beyond the double range", "1e400", "10", overflow()},
        {"resistance beyond the double range", "220", "-1e400", overflow()},
    };
    for (const Row& row : rows) check(kFindPowerGroup, row);
}

// The texts match those of the first group; only the fields differ: Edit13 and Edit14 for input,
// Edit15 for the result.
TEST(Power, SecondGroupUsesItsOwnFields) {
    const Row rows[] = {
        {"result", "220", "484", writes({{"Edit15", "100.00"}})},
        {"voltage missing", "", "484", warning("请输入电压!", "Edit13")},
        {"voltage zero", "0", "484", error("无效的电压值！", "Edit13")},
        {"resistance missing", "220", "", warning("请输入电阻!", "Edit14")},
        {"resistance zero", "220", "0.0", error(kShortCircuit, "Edit14")},
    };
    for (const Row& row : rows) check(kSecondPowerGroup, row);
}

}  // namespace
