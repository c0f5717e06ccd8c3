/*
 * Checks how a three-digit capacitor code becomes a capacitance in three units, and which prompt
 * or conversion failure any other text brings. Table rows pair a text with an Expected built by
 * the helpers of expectations.h, and check passes each pair to expectOutcome. The tables also pin
 * the order of the checks: length first, then the first digit and its zero test, then the
 * remaining characters.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "calc/capacitor.h"
#include "expectations.h"

namespace {

using namespace calctest;

struct Row {
    const char* what;
    std::string_view code;
    Expected expected;
};

// The trace adds the row's name to a failure report, since all rows of a table fail at the same
// source line.
void check(const Row& row) {
    SCOPED_TRACE(row.what);
    expectOutcome([&] { return calc::capacitorCode(row.code); }, row.expected);
}

// One capacitance in its three fields: six decimals for micro, three for nano, none for pico.
Expected farads(const char* micro, const char* nano, const char* pico) {
    return writes({{"Edit22", micro}, {"Edit23", nano}, {"Edit24", pico}});
}

// The first two digits are the number and the third is the power of ten, in picofarads: 104 is 10
// * 10^4 = 100000 pF, or 100.000 nF. 109 gives 10^10 pF, more than a 32-bit integer holds.
TEST(CapacitorCode, Values) {
    const Row rows[] = {
        {"104", "104", farads("0.100000", "100.000", "100000")},
        {"332", "332", farads("0.003300", "3.300", "3300")},
        {"103", "103", farads("0.010000", "10.000", "10000")},
        {"470", "470", farads("0.000047", "0.047", "47")},
        {"100", "100", farads("0.000010", "0.010", "10")},
        {"475", "475", farads("4.700000", "4700.000", "4700000")},
        {"third digit 8", "478", farads("4700.000000", "4700000.000", "4700000000")},
        {"109 beyond 32 bits", "109", farads("10000.000000", "10000000.000", "10000000000")},
        {"largest", "999", farads("99000.000000", "99000000.000", "99000000000")},
        {"a longer pasted text uses its first three", "1023", farads("0.001000", "1.000", "1000")},
    };
    for (const Row& row : rows) check(row);
}

// Length counts characters, not bytes: the single Chinese character takes three bytes and still
// prompts as too short. A leading zero is refused before the later characters are converted, so
// "0-5" prompts instead of failing.
TEST(CapacitorCode, Prompts) {
    const Row rows[] = {
        {"empty", "", warning("必须输入三位数字", "Edit21")},
        {"one digit", "1", warning("必须输入三位数字", "Edit21")},
        {"two digits", "10", warning("必须输入三位数字", "Edit21")},
        {"one Chinese character is one character", "中", warning("必须输入三位数字", "Edit21")},
        {"two Chinese characters are two", "中文", warning("必须输入三位数字", "Edit21")},
        {"leading zero", "047", warning("无效的值!", "Edit21")},
        {"all zeros", "000", warning("无效的值!", "Edit21")},
        {"zero test before the rest is read", "0-5", warning("无效的值!", "Edit21")},
    };
    for (const Row& row : rows) check(row);
}

// The quoted part shows what is converted together: the first character alone, then the first two,
// then the third alone. So "1-5" fails on "1-" but "12-" on "-". Bytes that form no complete UTF-8
// sequence count one by one.
TEST(CapacitorCode, PastedCharactersThatAreNotDigits) {
    const Row rows[] = {
        {"sign in second place", "1-5", notAnInteger("1-")},
        {"sign in third place: no negative power", "12-", notAnInteger("-")},
        {"non-digit first fails before the zero test", "-15", notAnInteger("-")},
        {"letter first", "a12", notAnInteger("a")},
        {"hexadecimal marker alone", "$12", notAnInteger("$")},
        {"letter second", "1x2", notAnInteger("1x")},
        {"blank first", " 12", notAnInteger(" ")},
        {"blank second", "1 2", notAnInteger("1 ")},
        {"blank third", "12 ", notAnInteger(" ")},
        {"Chinese character first, quoted intact", "中12", notAnInteger("中")},
        {"Chinese character second", "1中2", notAnInteger("1中")},
        {"Chinese character third", "12中", notAnInteger("中")},
        {"four-byte character",
         "1\xF0\x9F\x98\x80"
         "2",
         notAnInteger("1\xF0\x9F\x98\x80")},
        {"stray byte is a character of its own",
         "1\xFF"
         "2",
         notAnInteger("1\xFF")},
        {"cut-off sequence at the end", "12\xE4\xB8", notAnInteger("\xE4")},
    };
    for (const Row& row : rows) check(row);
}

}  // namespace
