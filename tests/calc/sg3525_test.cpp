/*
 * Runs calc::sg3525 on tables of rows, each with the typed texts, the unit positions and the
 * expected outcome, which check() compares. Together the tests fix the order of the steps: empty
 * texts first, then reading, then the zero checks. The good rows agree with 1 / (CT * (0.67 * RT +
 * 1.3 * RD)) in kHz, with half of it as the second text. Unreadable text leads to a prompt, a
 * value too large for a double to overflow().
 */
#include <gtest/gtest.h>

#include "calc/sg3525.h"
#include "expectations.h"

namespace {

using namespace calctest;
using calc::Prompt;
using calc::Sg3525Input;

constexpr int kOhm = 0, kKiloOhm = 1, kMegaOhm = 2;
constexpr int kMicrofarad = 0, kNanofarad = 1, kPicofarad = 2;

// Units a row leaves out keep their defaults, which the expected figures show to be kilo-ohm for
// RT, ohm for RD and nanofarad for CT.
struct Row {
    const char* what;
    Sg3525Input input;
    Expected expected;
};

// The call goes in as a lambda, so expectOutcome runs it. The trace names the row in a failure,
// since the rows share one source line.
void check(const Row& row) {
    SCOPED_TRACE(row.what);
    expectOutcome([&] { return calc::sg3525(row.input); }, row.expected);
}

Expected frequencies(const char* rc, const char* output) { return writes({{"Edit4", rc}, {"Edit5", output}}); }

// The headline, two carriage returns, then the failure text. The std::string is needed because two
// character pointers cannot be added.
Expected invalidInput(const char* failureText) {
    return prompt(Prompt::PlainMessageThenAbort, std::string("输入值无效!\r\r") + failureText, "");
}

TEST(Sg3525, WorkedExamples) {
    // First row by hand: 0.67 * 10000 + 1.3 * 100 = 6830 ohms, times 1e-9 F is 6.83e-6 s, and the
    // inverse is 146.4129 kHz.
    const Row rows[] = {
        {"10k 100R 1n",
         {.rt = "10", .rd = "100", .ct = "1", .rtUnit = kKiloOhm, .rdUnit = kOhm, .ctUnit = kNanofarad},
         frequencies("146.4129", "73.2064")},
        {"3.3k 0R 4.7n", {.rt = "3.3", .rd = "0", .ct = "4.7"}, frequencies("96.2306", "48.1153")},
        {"RT zero alone is accepted", {.rt = "0", .rd = "100", .ct = "1"}, frequencies("7692.3077", "3846.1538")},
        {"1k RD, 1000p",
         {.rt = "10", .rd = "1", .ct = "1000", .rdUnit = kKiloOhm, .ctUnit = kPicofarad},
         frequencies("125.0000", "62.5000")},
        {"0.01u", {.rt = "10", .rd = "100", .ct = "0.01", .ctUnit = kMicrofarad}, frequencies("14.6413", "7.3206")},
        {"1M 1u",
         {.rt = "1", .rd = "0", .ct = "1", .rtUnit = kMegaOhm, .ctUnit = kMicrofarad},
         frequencies("0.0015", "0.0007")},
        {"largest typed values",
         {.rt = "999999", .rd = "0", .ct = "999999", .rtUnit = kMegaOhm, .ctUnit = kMicrofarad},
         frequencies("0.0000", "0.0000")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Sg3525, UnitPositionsOutsideTheListCountAsOne) {
    // Outside the list the factor is one, so the texts count as ohms and picofarads. Each row
    // comes to 6.7 + 130 = 136.7 ohms times 1 pF.
    const Row rows[] = {
        {"no entry anywhere",
         {.rt = "10", .rd = "100", .ct = "1", .rtUnit = -1, .rdUnit = -1, .ctUnit = -1},
         frequencies("7315288.9539", "3657644.4770")},
        {"positions past the list",
         {.rt = "10", .rd = "100", .ct = "1", .rtUnit = 3, .rdUnit = 7, .ctUnit = 3},
         frequencies("7315288.9539", "3657644.4770")},
        {"ohms and picofarads chosen",
         {.rt = "10", .rd = "100", .ct = "1", .rtUnit = kOhm, .ctUnit = kPicofarad},
         frequencies("7315288.9539", "3657644.4770")},
    };
    for (const Row& row : rows) check(row);
}

// Frequencies with 18 significant digits show the last bits of the extended
// constants: the nearest doubles to 0.67 and 1.3 give other texts.
TEST(Sg3525, ConstantsAreExtended) {
    // Tiny resistances give 14 digits before the point, so the four decimals are digits 15 to 18.
    // Exact arithmetic would end in .9231 in the first row; .9168 carries the rounding of the
    // extended format.
    const Row rows[] = {
        {"RD term alone",
         {.rt = "0", .rd = "1e-5", .ct = "1", .rtUnit = kOhm, .rdUnit = kOhm, .ctUnit = kPicofarad},
         frequencies("76923076923076.9168", "38461538461538.4584")},
        {"RT term alone",
         {.rt = "2e-5", .rd = "0", .ct = "1", .rtUnit = kOhm, .rdUnit = kOhm, .ctUnit = kPicofarad},
         frequencies("74626865671641.7849", "37313432835820.8925")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Sg3525, MissingInputsInFieldOrder) {
    // The empty checks come before any reading, so an empty field wins over an unreadable one.
    // These texts end in a full-width mark, those of the zero checks in an ASCII one.
    const Row rows[] = {
        {"all empty", {}, warning("请输入RT！", "Edit3")},
        {"RD and CT empty", {.rt = "10", .rd = "", .ct = ""}, warning("请输入RD！", "Edit1")},
        {"CT empty", {.rt = "10", .rd = "100", .ct = ""}, warning("请输入CT！", "Edit2")},
        {"RT empty with the others unreadable", {.rt = "", .rd = "x", .ct = "y"}, warning("请输入RT！", "Edit3")},
        {"RD empty with RT unreadable", {.rt = "x", .rd = "", .ct = "1"}, warning("请输入RD！", "Edit1")},
        {"CT empty with zeros", {.rt = "0", .rd = "0", .ct = ""}, warning("请输入CT！", "Edit2")},
        {"a blank is text, not empty",
         {.rt = " ", .rd = "1", .ct = "1"},
         invalidInput("' ' is not a valid floating point value")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Sg3525, UnreadableTextsQuoteTheFirstInRdCtRtOrder) {
    // RD and CT are read before RT, unlike in the empty checks, so RT is quoted only when the
    // other two can be read.
    const Row rows[] = {
        {"RD and RT unreadable: RD quoted",
         {.rt = "abc", .rd = "1.5.2", .ct = "1"},
         invalidInput("'1.5.2' is not a valid floating point value")},
        {"CT and RT unreadable: CT quoted",
         {.rt = "abc", .rd = "1", .ct = "1,5"},
         invalidInput("'1,5' is not a valid floating point value")},
        {"only RT unreadable",
         {.rt = "-", .rd = "1", .ct = "1"},
         invalidInput("'-' is not a valid floating point value")},
        {"blanks quoted as they are",
         {.rt = "1", .rd = " 1 x ", .ct = "1"},
         invalidInput("' 1 x ' is not a valid floating point value")},
        {"before the zero checks",
         {.rt = "0", .rd = "0", .ct = "e5"},
         invalidInput("'e5' is not a valid floating point value")},
        {"a Chinese text quoted intact",
         {.rt = "十", .rd = "1", .ct = "1"},
         invalidInput("'十' is not a valid floating point value")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Sg3525, ZeroValuesAfterReading) {
    // CT is named only when RT and RD are not both zero. 1e-400 reads as zero because the smallest
    // double is about 4.9e-324.
    const Row rows[] = {
        {"all zero: the RT and RD test comes first",
         {.rt = "0", .rd = "0", .ct = "0"},
         error("RT和RD不能同时为0!", "Edit3")},
        {"0.0 and 00", {.rt = "0.0", .rd = "00", .ct = "1"}, error("RT和RD不能同时为0!", "Edit3")},
        {"lone points read as zero", {.rt = ".", .rd = "+.", .ct = "1"}, error("RT和RD不能同时为0!", "Edit3")},
        {"negative zero", {.rt = "-0", .rd = "0e7", .ct = "1"}, error("RT和RD不能同时为0!", "Edit3")},
        {"zero tested before scaling",
         {.rt = "0", .rd = "0", .ct = "1", .rtUnit = kMegaOhm, .rdUnit = kMegaOhm},
         error("RT和RD不能同时为0!", "Edit3")},
        {"CT zero", {.rt = "10", .rd = "100", .ct = "0"}, error("CT不能为0!", "Edit2")},
        {"CT 0.0", {.rt = "0", .rd = "100", .ct = "0.0"}, error("CT不能为0!", "Edit2")},
        {"CT lone point", {.rt = "10", .rd = "0", .ct = "."}, error("CT不能为0!", "Edit2")},
        {"CT below the double range is zero", {.rt = "10", .rd = "0", .ct = "1e-400"}, error("CT不能为0!", "Edit2")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Sg3525, ValuesBeyondTheDoubleRangeOverflow) {
    // The limit, about 1.8e308, holds on reading and again after the unit factor: 1.7e308 can be
    // read, but in kilo-ohms it becomes 1.7e311, and 1e303 times 1e6 is 1e309.
    const Row rows[] = {
        {"RT read", {.rt = "1e400", .rd = "0", .ct = "1"}, overflow()},
        {"RD read", {.rt = "1", .rd = "-1e400", .ct = "1"}, overflow()},
        {"CT read, before the CT zero test", {.rt = "1", .rd = "1", .ct = "1e309"}, overflow()},
        {"RT read, before the zero tests", {.rt = "1e400", .rd = "0", .ct = "0"}, overflow()},
        {"RT scaled by kilo-ohm", {.rt = "1.7e308", .rd = "0", .ct = "1"}, overflow()},
        {"RD scaled by mega-ohm", {.rt = "1", .rd = "1e303", .ct = "1", .rdUnit = kMegaOhm}, overflow()},
        {"CT scaled by microfarad", {.rt = "1", .rd = "1", .ct = "1e303", .ctUnit = kMicrofarad}, overflow()},
        {"the same RT in ohms stays in range",
         {.rt = "1.7e308", .rd = "0", .ct = "1", .rtUnit = kOhm},
         frequencies("0.0000", "0.0000")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Sg3525, PastedNegativeValuesGiveNegativeFrequencies) {
    // A sign is carried through the formula: -6700 + 130 = -6570 ohms with 1 nF gives -152.2070
    // kHz.
    const Row rows[] = {
        {"negative RT", {.rt = "-10", .rd = "100", .ct = "1"}, frequencies("-152.2070", "-76.1035")},
        {"negative CT", {.rt = "10", .rd = "100", .ct = "-1"}, frequencies("-146.4129", "-73.2064")},
        {"blanks and sign around the number",
         {.rt = " +10 ", .rd = "1e2", .ct = "1."},
         frequencies("146.4129", "73.2064")},
    };
    for (const Row& row : rows) check(row);
}

}  // namespace
