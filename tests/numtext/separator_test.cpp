// The separator taken from the locale environment, and independence from the
// C library's global locale.

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include "desktop/regional_settings.h"
#include "locale_environment.h"
#include "numtext/numtext.h"
#include "separator_guard.h"

// glibc's newlocale never frees the list it splits LOCPATH into (a few bytes
// per call); only these tests set LOCPATH, so the leak checker may ignore it.
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\n"; }

namespace {

using numtext_test::kCommaLocale;
using numtext_test::LocaleEnvironment;

struct EnvironmentCase {
    const char* name;
    const char* lcAll;  // nullptr: unset
    const char* lcNumeric;
    const char* lang;
    char expected;
};

const EnvironmentCase kEnvironmentCases[] = {
    {"nothing set", nullptr, nullptr, nullptr, '.'},
    {"LANG alone", nullptr, nullptr, kCommaLocale, ','},
    {"LC_NUMERIC over LANG", nullptr, kCommaLocale, "C", ','},
    {"LC_NUMERIC C over LANG", nullptr, "C", kCommaLocale, '.'},
    {"LC_ALL over everything", "C", kCommaLocale, kCommaLocale, '.'},
    {"LC_ALL German", kCommaLocale, "C", "C", ','},
    {"empty LC_ALL is skipped", "", kCommaLocale, nullptr, ','},
    {"empty LC_NUMERIC is skipped", "", "", kCommaLocale, ','},
    {"unknown locale", nullptr, "xx_NOWHERE.UTF-8", kCommaLocale, '.'},
    {"C.UTF-8", "C.UTF-8", nullptr, nullptr, '.'},
};

TEST_F(LocaleEnvironment, SeparatorFollowsTheFirstNonEmptyVariable) {
    for (const EnvironmentCase& c : kEnvironmentCases) {
        setOrUnset("LC_ALL", c.lcAll);
        setOrUnset("LC_NUMERIC", c.lcNumeric);
        setOrUnset("LANG", c.lang);
        EXPECT_EQ(RegionalDecimalSeparator(), c.expected) << c.name;
    }
}

// Qt sets the global locale from the environment at start-up; the readers
// and writers must still use only our own separator.
TEST_F(LocaleEnvironment, GlobalLocaleDoesNotLeakIn) {
    setenv("LC_ALL", kCommaLocale, 1);
    ASSERT_NE(setlocale(LC_ALL, ""), nullptr);
    {
        const numtext_test::SeparatorGuard separator('.');
        EXPECT_EQ(numtext::readDecimal("1.5"), 1.5L);
        EXPECT_EQ(numtext::readDecimal("12345678901234567890.5e-3"), 12345678901234567890.5e-3L);
        EXPECT_EQ(numtext::writeFixed(2, 1.5L), "1.50");
        EXPECT_EQ(numtext::writeFixed(2, 1.5e19L), "1.5E19");
    }
    {
        const numtext_test::SeparatorGuard separator(',');
        EXPECT_EQ(numtext::readDecimal("1,5"), 1.5L);
        EXPECT_EQ(numtext::readDecimal("12345678901234567890,5e-3"), 12345678901234567890.5e-3L);
        EXPECT_EQ(numtext::writeFixed(4, 0.5L), "0,5000");
    }
}

}  // namespace
