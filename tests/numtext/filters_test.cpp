/*
 * Checks three keystroke filters, which get a field's text, its selection and a typed byte, and
 * return the byte to enter or 0 to swallow it. Tables of single keys pin the rules for chosen
 * field states, and sweeps over the 256 byte values show that nothing else gets through. The
 * separator is process-wide state read by the decimal filter, so each test sets it through a
 * SeparatorGuard before calling a filter: first '.', then ',' in the CommaLocale tests, where a
 * key may also come back as a different byte.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "numtext/numtext.h"
#include "separator_guard.h"

namespace {

using numtext::FieldState;
using Filter = unsigned char (*)(const FieldState&, unsigned char);

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEscape = 27;
// Ctrl with a letter arrives as the place of the letter in the alphabet: A is 1, C is 3, V is 22.
constexpr unsigned char kCtrlA = 1;
constexpr unsigned char kCtrlC = 3;
constexpr unsigned char kCtrlV = 22;
constexpr unsigned char kCtrlX = 24;
constexpr unsigned char kCtrlZ = 26;
// Above 0x7F, as 0xFF is in the tables: a filter that compared it as a signed char would see a
// negative number.
constexpr unsigned char kGbLeadByte = 0xB0;

struct KeyCase {
    const char* name;
    Filter filter;
    const char* text;
    // Counted from 0 in bytes of text; with selLength 0 it is the caret, so 1 in "7" means after
    // the digit.
    int selStart;
    int selLength;
    unsigned char typed;
    // When true the filter must return typed itself, otherwise 0.
    bool passes;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    // The byte is printed as a number because control codes such as backspace would not be
    // readable in a failure message.
    return out << c.name << " text='" << c.text << "' sel=" << c.selStart << "+" << c.selLength
               << " typed=" << int(c.typed);
}

// One fixture for the three filters: the filter is part of the case, so a new filter needs only
// another table.
class KeystrokeFilter : public testing::TestWithParam<KeyCase> {};

// These tables hold where the separator is ".".
TEST_P(KeystrokeFilter, PassesOrSwallows) {
    const numtext_test::SeparatorGuard separator('.');
    const KeyCase& c = GetParam();
    const FieldState field{c.text, c.selStart, c.selLength};
    EXPECT_EQ(c.filter(field, c.typed), c.passes ? c.typed : 0);
}

constexpr Filter kDecimal = numtext::decimalFilter;
constexpr Filter kStrands = numtext::strandCountFilter;
constexpr Filter kDigits = numtext::digitFilter;

// An empty field takes digits only, and even backspace is swallowed. A dot anywhere in the text
// blocks a second one, although the selection may cover the first: in "1.5" with all three
// characters selected a dot is refused while 8 passes. A dot needs some text but no digit before
// it, so it passes at the start of "7".
INSTANTIATE_TEST_SUITE_P(
    Decimal, KeystrokeFilter,
    testing::Values(
        KeyCase{"empty: dot", kDecimal, "", 0, 0, '.', false},
        KeyCase{"empty: backspace", kDecimal, "", 0, 0, kBackspace, false},
        KeyCase{"empty: digit", kDecimal, "", 0, 0, '7', true}, KeyCase{"empty: zero", kDecimal, "", 0, 0, '0', true},
        KeyCase{"dot before the digit", kDecimal, "7", 0, 0, '.', true},
        KeyCase{"dot after the digit", kDecimal, "7", 1, 0, '.', true},
        KeyCase{"dot over a full selection", kDecimal, "12", 0, 2, '.', true},
        KeyCase{"second dot over the first", kDecimal, "1.5", 0, 3, '.', false},
        KeyCase{"digit over a selection with dot", kDecimal, "1.5", 0, 3, '8', true},
        KeyCase{"backspace with dot", kDecimal, "1.5", 3, 0, kBackspace, true},
        KeyCase{"backspace without dot", kDecimal, "15", 2, 0, kBackspace, true},
        KeyCase{"dot anywhere counts", kDecimal, ".", 1, 0, '.', false},
        KeyCase{"minus", kDecimal, "1", 1, 0, '-', false}, KeyCase{"exponent letter", kDecimal, "1", 1, 0, 'e', false},
        KeyCase{"comma even as separator", kDecimal, "1", 1, 0, ',', false},
        KeyCase{"blank", kDecimal, "1", 1, 0, ' ', false}, KeyCase{"enter", kDecimal, "1", 1, 0, kEnter, false},
        KeyCase{"escape", kDecimal, "1", 1, 0, kEscape, false}, KeyCase{"ctrl+a", kDecimal, "1", 1, 0, kCtrlA, false},
        KeyCase{"ctrl+c", kDecimal, "1", 1, 0, kCtrlC, false}, KeyCase{"ctrl+v", kDecimal, "1", 1, 0, kCtrlV, false},
        KeyCase{"ctrl+x", kDecimal, "1", 1, 0, kCtrlX, false}, KeyCase{"ctrl+z", kDecimal, "1", 1, 0, kCtrlZ, false},
        KeyCase{"double-byte lead", kDecimal, "1", 1, 0, kGbLeadByte, false},
        KeyCase{"top byte", kDecimal, "1", 1, 0, 0xFF, false}));

// Zero is swallowed in an empty field and over a selection that begins at 0, where it would become
// the first digit. The test is on the selection and not on the result: with the caret before "5"
// and nothing selected, zero passes. Unlike the decimal filter, backspace passes in an empty
// field.
INSTANTIATE_TEST_SUITE_P(StrandCount, KeystrokeFilter,
                         testing::Values(KeyCase{"empty: zero", kStrands, "", 0, 0, '0', false},
                                         KeyCase{"empty: digit", kStrands, "", 0, 0, '3', true},
                                         KeyCase{"empty: backspace", kStrands, "", 0, 0, kBackspace, true},
                                         KeyCase{"zero over a full selection", kStrands, "12", 0, 2, '0', false},
                                         KeyCase{"zero over a selection from the start", kStrands, "12", 0, 1, '0',
                                                 false},
                                         KeyCase{"digit over a full selection", kStrands, "12", 0, 2, '5', true},
                                         KeyCase{"leading zero, nothing selected", kStrands, "5", 0, 0, '0', true},
                                         KeyCase{"zero over a later selection", kStrands, "12", 1, 1, '0', true},
                                         KeyCase{"zero at the end", kStrands, "1", 1, 0, '0', true},
                                         KeyCase{"backspace over a selection", kStrands, "12", 0, 2, kBackspace, true},
                                         KeyCase{"dot", kStrands, "1", 1, 0, '.', false},
                                         KeyCase{"ctrl+v", kStrands, "1", 1, 0, kCtrlV, false},
                                         KeyCase{"enter", kStrands, "1", 1, 0, kEnter, false},
                                         KeyCase{"double-byte lead", kStrands, "1", 1, 0, kGbLeadByte, false}));

// Neither position nor length matters to this filter: a first zero and a fourth digit both pass.
INSTANTIATE_TEST_SUITE_P(
    Digit, KeystrokeFilter,
    testing::Values(KeyCase{"dot", kDigits, "1", 1, 0, '.', false}, KeyCase{"minus", kDigits, "1", 1, 0, '-', false},
                    KeyCase{"empty: zero", kDigits, "", 0, 0, '0', true},
                    KeyCase{"fourth digit is for the field to refuse", kDigits, "123", 3, 0, '4', true},
                    KeyCase{"empty: backspace", kDigits, "", 0, 0, kBackspace, true},
                    KeyCase{"ctrl+v", kDigits, "1", 1, 0, kCtrlV, false},
                    KeyCase{"escape", kDigits, "1", 1, 0, kEscape, false},
                    KeyCase{"top byte", kDigits, "1", 1, 0, 0xFF, false}));

// Over every byte: nothing outside each filter's list may ever pass, and a
// passing byte is returned unchanged.
struct ByteSweepCase {
    const char* name;
    Filter filter;
    const char* text;
    int selStart;
    int selLength;
    // The bytes that must pass, in any order; a std::string so that the tables can join the lists
    // below with +.
    std::string allowed;
};

class ByteSweep : public testing::TestWithParam<ByteSweepCase> {};

TEST_P(ByteSweep, OnlyListedBytesPass) {
    const numtext_test::SeparatorGuard separator('.');
    const ByteSweepCase& c = GetParam();
    // Converted to unsigned char to match typed, so that a lookup compares values from 0 to 255.
    const std::set<unsigned char> allowed(c.allowed.begin(), c.allowed.end());
    const FieldState field{c.text, c.selStart, c.selLength};
    // An int counter, since an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int byte = 0; byte <= 255; ++byte) {
        const auto typed = static_cast<unsigned char>(byte);
        // For byte 0 both outcomes are 0, so the sweep cannot tell passing from swallowing there.
        const unsigned char expected = allowed.count(typed) != 0 ? typed : 0;
        EXPECT_EQ(c.filter(field, typed), expected) << c.name << " byte " << byte;
    }
}

const std::string kDigitList = "0123456789";
// One character long, the same byte as kBackspace.
const std::string kBackspaceList(1, '\b');

// The field states are picked to reach each branch seen in the tables above: "42" and "0.5" differ
// in whether a dot may follow, and the two strands cases on "42" differ in whether zero may.
INSTANTIATE_TEST_SUITE_P(
    AllFilters, ByteSweep,
    testing::Values(ByteSweepCase{"decimal, empty", kDecimal, "", 0, 0, kDigitList},
                    ByteSweepCase{"decimal, with dot", kDecimal, "0.5", 1, 0, kDigitList + kBackspaceList},
                    ByteSweepCase{"decimal, without dot", kDecimal, "42", 1, 1, kDigitList + kBackspaceList + "."},
                    ByteSweepCase{"strands, empty", kStrands, "", 0, 0, "123456789" + kBackspaceList},
                    ByteSweepCase{"strands, selection at start", kStrands, "42", 0, 1, "123456789" + kBackspaceList},
                    ByteSweepCase{"strands, caret inside", kStrands, "42", 1, 0, kDigitList + kBackspaceList},
                    ByteSweepCase{"digits", kDigits, "7", 1, 0, kDigitList + kBackspaceList}));

// With "," as the separator, as regional settings of a "," locale give it:
// the decimal point is ",", and the "." and "," keys both type it, under the
// rules "." has elsewhere.
struct CommaCase {
    const char* name;
    const char* text;
    int selStart;
    int selLength;
    unsigned char typed;
    // A byte and not a flag as in KeyCase, because the filter may replace the key: '.' typed after
    // "2" must come back as ','.
    unsigned char typedInstead;  // 0: swallowed
};

std::ostream& operator<<(std::ostream& out, const CommaCase& c) {
    return out << c.name << " text='" << c.text << "' sel=" << c.selStart << "+" << c.selLength
               << " typed=" << int(c.typed);
}

class CommaLocale : public testing::Test {
private:
    // GoogleTest builds a new fixture object for each test, so the separator is set before the
    // body runs and the guard goes away after it.
    numtext_test::SeparatorGuard separator_{','};
};

// CommaLocale already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class CommaLocaleDecimalFilter : public CommaLocale, public testing::WithParamInterface<CommaCase> {};

TEST_P(CommaLocaleDecimalFilter, TypesTheSeparator) {
    const CommaCase& c = GetParam();
    EXPECT_EQ(kDecimal({c.text, c.selStart, c.selLength}, c.typed), c.typedInstead);
}

// Only the current separator blocks another: "1,5" refuses both keys, while "1.5" still takes a
// comma because its dot is ordinary text here.
INSTANTIATE_TEST_SUITE_P(
    Decimal, CommaLocaleDecimalFilter,
    testing::Values(CommaCase{"empty: dot", "", 0, 0, '.', 0}, CommaCase{"empty: comma", "", 0, 0, ',', 0},
                    CommaCase{"empty: backspace", "", 0, 0, kBackspace, 0},
                    CommaCase{"empty: digit", "", 0, 0, '7', '7'},
                    CommaCase{"dot after the digit", "2", 1, 0, '.', ','},
                    CommaCase{"comma after the digit", "2", 1, 0, ',', ','},
                    CommaCase{"dot before the digit", "7", 0, 0, '.', ','},
                    CommaCase{"dot over a full selection", "12", 0, 2, '.', ','},
                    CommaCase{"second comma over the first", "1,5", 0, 3, ',', 0},
                    CommaCase{"dot while a comma is there", "1,5", 3, 0, '.', 0},
                    CommaCase{"comma anywhere counts", ",", 1, 0, ',', 0},
                    CommaCase{"digit over a selection with comma", "1,5", 0, 3, '8', '8'},
                    CommaCase{"backspace with comma", "1,5", 3, 0, kBackspace, kBackspace},
                    CommaCase{"a pasted dot is no separator", "1.5", 3, 0, ',', ','},
                    CommaCase{"minus", "1", 1, 0, '-', 0}, CommaCase{"exponent letter", "1", 1, 0, 'e', 0},
                    CommaCase{"blank", "1", 1, 0, ' ', 0}, CommaCase{"ctrl+v", "1", 1, 0, kCtrlV, 0}));

// Only digits, backspace and the two keys of the decimal point type anything,
// and the other filters do not change.
TEST_F(CommaLocale, EveryByte) {
    for (int byte = 0; byte <= 255; ++byte) {
        const auto typed = static_cast<unsigned char>(byte);
        const bool digit = typed >= '0' && typed <= '9';
        // Both keys are expected as ','; anything else that is neither digit nor backspace gives
        // 0.
        const unsigned char point = typed == '.' || typed == ',' ? ',' : 0;
        EXPECT_EQ(kDecimal({"42", 1, 1}, typed), digit || typed == kBackspace ? typed : point) << byte;
        // The selection covers the comma itself, and a second one is refused all the same.
        EXPECT_EQ(kDecimal({"4,2", 1, 1}, typed), digit || typed == kBackspace ? typed : 0) << byte;
        // The caret stands after the first digit, so zero is allowed and the expected set is the
        // ten digits and backspace.
        EXPECT_EQ(kStrands({"42", 1, 0}, typed), digit || typed == kBackspace ? typed : 0) << byte;
        EXPECT_EQ(kDigits({"4", 1, 0}, typed), digit || typed == kBackspace ? typed : 0) << byte;
    }
}

}  // namespace
