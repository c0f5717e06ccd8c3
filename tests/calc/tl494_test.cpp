/*
 * Runs calc::tl494 on tables of typed texts and unit positions and compares each outcome through
 * check(). The good rows agree with 1.1 / (RT * CT) in kHz, followed by half of it. Both texts are
 * tested for being empty, then both are read, and only then scaled; a failure at any of these
 * steps decides the outcome. Zero has no prompt of its own here and ends as a division by zero.
 */
#include <gtest/gtest.h>

#include "calc/tl494.h"
#include "expectations.h"

namespace {

using namespace calctest;
using calc::Tl494Input;

// Stands for a unit list with nothing chosen; the value is then taken in ohms or picofarads, as if
// the factor were one.
constexpr int kNoEntry = -1;
constexpr int kOhm = 0, kKiloOhm = 1, kMegaOhm = 2;
constexpr int kMicrofarad = 0, kNanofarad = 1, kPicofarad = 2;

// Units left out of a row default to kilo-ohm and nanofarad, as the 4.7k 2.2n row shows.
struct Row {
    const char* what;
    Tl494Input input;
    Expected expected;
};

void check(const Row& row) {
    SCOPED_TRACE(row.what);
    expectOutcome([&] { return calc::tl494(row.input); }, row.expected);
}

Expected frequencies(const char* rc, const char* output) { return writes({{"Edit18", rc}, {"Edit19", output}}); }

TEST(Tl494, WorkedExamples) {
    // 10k times 1n is 1e-5 s, and 1.1 / 1e-5 is 110000 Hz, written as 110.0000. Several rows reach
    // the same figure through other units, such as 0.01 mega-ohm or 1000 pF.
    const Row rows[] = {
        {"10k 1n",
         {.rt = "10", .ct = "1", .rtUnit = kKiloOhm, .ctUnit = kNanofarad},
         frequencies("110.0000", "55.0000")},
        {"4.7k 2.2n", {.rt = "4.7", .ct = "2.2"}, frequencies("106.3830", "53.1915")},
        {"100k 470p", {.rt = "100", .ct = "470", .ctUnit = kPicofarad}, frequencies("23.4043", "11.7021")},
        {"1k 0.01u", {.rt = "1", .ct = "0.01", .ctUnit = kMicrofarad}, frequencies("110.0000", "55.0000")},
        {"RT without an entry counts in ohms",
         {.rt = "4.7", .ct = "1", .rtUnit = kNoEntry},
         frequencies("234042.5532", "117021.2766")},
        {"CT without an entry counts in picofarads",
         {.rt = "10", .ct = "1000", .ctUnit = kNoEntry},
         frequencies("110.0000", "55.0000")},
        {"mega-ohm and ohm entries", {.rt = "0.01", .ct = "1", .rtUnit = kMegaOhm}, frequencies("110.0000", "55.0000")},
        {"RT in ohms",
         {.rt = "10000", .ct = "1", .rtUnit = kOhm, .ctUnit = kNanofarad},
         frequencies("110.0000", "55.0000")},
    };
    for (const Row& row : rows) check(row);
}

// 18 significant digits show the last bits of the extended constant 1.1.
TEST(Tl494, ConstantIsExtended) {
    // Exact arithmetic would give 11000000000000.0000. The expected text falls short by 0.0005,
    // which is the rounding of the extended format and belongs there.
    const Row rows[] = {
        {"tiny RT in ohms",
         {.rt = "1e-4", .ct = "1", .rtUnit = kOhm, .ctUnit = kPicofarad},
         frequencies("10999999999999.9995", "5499999999999.9997")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Tl494, MissingInputs) {
    // An empty CT is reported even when RT cannot be read, because both empty checks come before
    // the first reading.
    const Row rows[] = {
        {"both empty", {}, warning("请输入RT!", "Edit16")},
        {"CT empty", {.rt = "10", .ct = ""}, warning("请输入CT!", "Edit17")},
        {"RT empty, CT unreadable", {.rt = "", .ct = "x"}, warning("请输入RT!", "Edit16")},
        {"CT empty, RT unreadable", {.rt = "x", .ct = ""}, warning("请输入CT!", "Edit17")},
    };
    for (const Row& row : rows) check(row);
}

TEST(Tl494, ReadingFailuresReachTheFailureReport) {
    // RT is read before CT, so its failure hides that of CT. In the 1.7e308 row RT would overflow
    // in kilo-ohms, yet the unreadable CT is reported, as scaling waits for both readings.
    const Row rows[] = {
        {"both unreadable: RT quoted", {.rt = "abc", .ct = "def"}, notAFloat("abc")},
        {"CT unreadable", {.rt = "10", .ct = "1.5.2"}, notAFloat("1.5.2")},
        {"RT overflows before CT is read", {.rt = "1e400", .ct = "x"}, overflow()},
        {"CT read beyond the double range", {.rt = "1", .ct = "-1e309"}, overflow()},
        {"reading comes before scaling", {.rt = "1.7e308", .ct = "x"}, notAFloat("x")},
        {"RT scaled beyond the double range", {.rt = "1.7e308", .ct = "1"}, overflow()},
        {"CT scaled beyond the double range", {.rt = "1", .ct = "1e303", .ctUnit = kMicrofarad}, overflow()},
    };
    for (const Row& row : rows) check(row);
}

TEST(Tl494, ZeroInputsDivideByZero) {
    // The dividend is 1.1, so even with both inputs zero this is a division by zero and not 0 / 0.
    const Row rows[] = {
        {"RT 0", {.rt = "0", .ct = "1"}, zeroDivide()},
        {"RT 0.0", {.rt = "0.0", .ct = "1"}, zeroDivide()},
        {"RT lone point", {.rt = ".", .ct = "1"}, zeroDivide()},
        {"CT 0", {.rt = "10", .ct = "0"}, zeroDivide()},
        {"both 0 is still a division by zero", {.rt = "0", .ct = "00"}, zeroDivide()},
        {"CT below the double range", {.rt = "10", .ct = "1e-400"}, zeroDivide()},
    };
    for (const Row& row : rows) check(row);
}

TEST(Tl494, PastedNegativeValuesGiveNegativeFrequencies) {
    // Two negative inputs cancel out in the product, so the result is positive again.
    const Row rows[] = {
        {"negative RT", {.rt = "-10", .ct = "1"}, frequencies("-110.0000", "-55.0000")},
        {"both negative", {.rt = "-10", .ct = "-1"}, frequencies("110.0000", "55.0000")},
    };
    for (const Row& row : rows) check(row);
}

}  // namespace
