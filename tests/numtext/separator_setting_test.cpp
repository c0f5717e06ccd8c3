// The separator setting, and the separator a system's decimal symbol gives.

#include <gtest/gtest.h>

#include "numtext/numtext.h"
#include "separator_guard.h"

namespace {

TEST(DecimalSeparatorSetting, KeepsWhatWasSet) {
    const numtext_test::SeparatorGuard separator(',');
    EXPECT_EQ(numtext::decimalSeparator(), ',');
    numtext::setDecimalSeparator('.');
    EXPECT_EQ(numtext::decimalSeparator(), '.');
}

struct SymbolCase {
    const char* name;
    const char* symbol;  // UTF-8, as the system gives it
    char expected;
};

const SymbolCase kSymbolCases[] = {
    {"point", ".", '.'},
    {"comma", ",", ','},
    {"another single byte", "'", '\''},
    {"none", "", '.'},
    {"two bytes", ",,", '.'},
    {"Arabic decimal separator", "\xd9\xab", '.'},
    {"middle dot", "\xc2\xb7", '.'},
};

TEST(SeparatorFromSymbol, OneByteOrThePoint) {
    for (const SymbolCase& c : kSymbolCases) EXPECT_EQ(numtext::separatorFromSymbol(c.symbol), c.expected) << c.name;
}

}  // namespace
