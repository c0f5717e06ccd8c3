/*
 * Checks how the positions of colour-band selectors become a resistance with its tolerance, for
 * resistors of four and of five bands. Rows give positions in band order, not digits, and expect
 * three texts: ohms, kilo-ohms and mega-ohms, one of them empty. The digits are joined as text and
 * read as an integer, which decides what happens when a selector has no entry. Two tables for each
 * kind cover complete selections and missing ones, all run through expectOutcome.
 */
#include <gtest/gtest.h>

#include "calc/resistor.h"
#include "expectations.h"

namespace {

using namespace calctest;
using calc::FiveBandInput;
using calc::FourBandInput;

// The position of a selector in which nothing is chosen. What it leads to depends on the band:
// digit 0, a failed conversion, a factor of 1 or ±20%.
constexpr int kNoEntry = -1;

// Positions of the digit selectors; the first-digit list starts at "1棕".
enum Digit { kBlack, kBrown, kRed, kOrange, kYellow, kGreen, kBlue, kViolet, kGrey, kWhite };
// The first-digit list has no black, so its positions lie one below the digit: firstDigit(4) is 3.
// Digit 0 would give -1, the same as kNoEntry, which is why a missing first entry counts as 0. The
// other digit and multiplier selectors take a Digit unshifted.
constexpr int firstDigit(int digit) { return digit - 1; }
// Positions of the tolerance selector.
enum Tolerance { kSilver10, kGold5, kRed2, kBrown1, kGreen05, kBlue02, kViolet01 };

// The input lists first digit, second digit, multiplier and tolerance.
struct FourBandRow {
    const char* what;
    FourBandInput input;
    Expected expected;
};

// The input has a third digit before the multiplier, so a four-band row cannot be turned into this
// kind by changing its type alone.
struct FiveBandRow {
    const char* what;
    FiveBandInput input;
    Expected expected;
};

// The mega-ohm field is Edit29, not the next number after the other two. An empty text is an
// expected write that blanks the field, not a missing one.
Expected fourBandRows(const char* ohm, const char* kilo, const char* mega) {
    return writes({{"Edit25", ohm}, {"Edit26", kilo}, {"Edit29", mega}});
}

// The five-band results have fields of their own, and here too the mega-ohm number, Edit30, does
// not follow on.
Expected fiveBandRows(const char* ohm, const char* kilo, const char* mega) {
    return writes({{"Edit27", ohm}, {"Edit28", kilo}, {"Edit30", mega}});
}

// The multiplier's position is the power of ten. Up to 4 the result stands in ohms and kilo-ohms:
// 47 * 10^4 is 470000 and 470.000. From 5 on it moves to kilo-ohms and mega-ohms: 47 * 10^5 ohm is
// 4700 and 4.700. The smaller unit has no decimals, the larger has three. The largest, 99 * 10^9
// ohm, is 99000000 kilo-ohms.
TEST(FourBand, Values) {
    const FourBandRow rows[] = {
        {"as at start", {firstDigit(1), kBlack, kBlack, kSilver10}, fourBandRows("10 ±10%", "0.010 ±10%", "")},
        {"1k", {firstDigit(1), kBlack, kRed, kGold5}, fourBandRows("1000 ±5%", "1.000 ±5%", "")},
        {"1.5k", {firstDigit(1), kGreen, kRed, kGold5}, fourBandRows("1500 ±5%", "1.500 ±5%", "")},
        {"22k", {firstDigit(2), kRed, kOrange, kRed2}, fourBandRows("22000 ±2%", "22.000 ±2%", "")},
        {"multiplier 4 still in ohms",
         {firstDigit(4), kViolet, kYellow, kSilver10},
         fourBandRows("470000 ±10%", "470.000 ±10%", "")},
        {"multiplier 5 in kilo-ohms",
         {firstDigit(4), kViolet, kGreen, kGold5},
         fourBandRows("", "4700 ±5%", "4.700 ±5%")},
        {"10M", {firstDigit(1), kBlack, kBlue, kBrown1}, fourBandRows("", "10000 ±1%", "10.000 ±1%")},
        {"largest", {firstDigit(9), kWhite, kWhite, kViolet01}, fourBandRows("", "99000000 ±0.1%", "99000.000 ±0.1%")},
        {"typed 5 chooses green multiplier",
         {firstDigit(1), kBlack, kGreen, kSilver10},
         fourBandRows("", "1000 ±10%", "1.000 ±10%")},
        {"±0.5%", {firstDigit(3), kOrange, kBlack, kGreen05}, fourBandRows("33 ±0.5%", "0.033 ±0.5%", "")},
        {"±0.2%", {firstDigit(6), kGrey, kBrown, kBlue02}, fourBandRows("680 ±0.2%", "0.680 ±0.2%", "")},
    };
    for (const FourBandRow& row : rows) {
        // Names the row in a failure report; the trace ends with each turn of the loop.
        SCOPED_TRACE(row.what);
        expectOutcome([&] { return calc::fourBand(row.input); }, row.expected);
    }
}

// Only the second digit makes the calculation fail: its -1 is joined to the first digit, and "1-1"
// is no integer. With the first digit missing too, the text is "0-1". A missing first digit alone
// gives "05", read as 5. The failure comes before any result, so the row without a single entry
// reports the digits and not the multiplier or tolerance.
TEST(FourBand, SelectorsWithoutAnEntry) {
    const FourBandRow rows[] = {
        {"first digit becomes 0", {kNoEntry, kGreen, kBlack, kSilver10}, fourBandRows("5 ±10%", "0.005 ±10%", "")},
        {"first digit 0 in kilo-ohms",
         {kNoEntry, kGreen, kViolet, kGold5},
         fourBandRows("", "50000 ±5%", "50.000 ±5%")},
        {"second digit", {firstDigit(1), kNoEntry, kBlack, kSilver10}, notAnInteger("1-1")},
        {"second digit after 4", {firstDigit(4), kNoEntry, kGreen, kSilver10}, notAnInteger("4-1")},
        {"first and second digit", {kNoEntry, kNoEntry, kBlack, kSilver10}, notAnInteger("0-1")},
        {"multiplier counts as x1",
         {firstDigit(1), kBlack, kNoEntry, kSilver10},
         fourBandRows("10 ±10%", "0.010 ±10%", "")},
        {"tolerance gives ±20%", {firstDigit(4), kViolet, kRed, kNoEntry}, fourBandRows("4700 ±20%", "4.700 ±20%", "")},
        {"tolerance in kilo-ohms",
         {firstDigit(4), kViolet, kGreen, kNoEntry},
         fourBandRows("", "4700 ±20%", "4.700 ±20%")},
        {"everything", {kNoEntry, kNoEntry, kNoEntry, kNoEntry}, notAnInteger("0-1")},
    };
    for (const FourBandRow& row : rows) {
        SCOPED_TRACE(row.what);
        expectOutcome([&] { return calc::fourBand(row.input); }, row.expected);
    }
}

// With three digits the change of units comes one multiplier earlier: 470 * 10^3 still shows
// 470000 ohms, while 470 * 10^4 shows 4700 kilo-ohms and 4.700 mega-ohms. Both kinds of resistor
// thus show 470000 in ohms and 4700000 in kilo-ohms. The last rows change only the tolerance, so
// that together with the rows above every entry of that selector is used.
TEST(FiveBand, Values) {
    const FiveBandRow rows[] = {
        {"as at start", {firstDigit(1), kBlack, kBlack, kBlack, kBrown1}, fiveBandRows("100 ±1%", "0.100 ±1%", "")},
        {"1k", {firstDigit(1), kBlack, kBlack, kBrown, kBrown1}, fiveBandRows("1000 ±1%", "1.000 ±1%", "")},
        {"multiplier 3 still in ohms",
         {firstDigit(4), kViolet, kBlack, kOrange, kBrown1},
         fiveBandRows("470000 ±1%", "470.000 ±1%", "")},
        {"472k", {firstDigit(4), kViolet, kRed, kOrange, kBrown1}, fiveBandRows("472000 ±1%", "472.000 ±1%", "")},
        {"multiplier 4 in kilo-ohms",
         {firstDigit(4), kViolet, kBlack, kYellow, kBrown1},
         fiveBandRows("", "4700 ±1%", "4.700 ±1%")},
        {"largest",
         {firstDigit(9), kWhite, kWhite, kWhite, kViolet01},
         fiveBandRows("", "999000000 ±0.1%", "999000.000 ±0.1%")},
        {"first band red right after start",
         {firstDigit(2), kBlack, kBlack, kBlack, kBrown1},
         fiveBandRows("200 ±1%", "0.200 ±1%", "")},
        {"every tolerance entry: ±10%",
         {firstDigit(1), kBlack, kBlack, kBlack, kSilver10},
         fiveBandRows("100 ±10%", "0.100 ±10%", "")},
        {"±5%", {firstDigit(1), kBlack, kBlack, kBlack, kGold5}, fiveBandRows("100 ±5%", "0.100 ±5%", "")},
        {"±2%", {firstDigit(1), kBlack, kBlack, kBlack, kRed2}, fiveBandRows("100 ±2%", "0.100 ±2%", "")},
        {"±0.5%", {firstDigit(1), kBlack, kBlack, kBlack, kGreen05}, fiveBandRows("100 ±0.5%", "0.100 ±0.5%", "")},
        {"±0.2%", {firstDigit(1), kBlack, kBlack, kBlack, kBlue02}, fiveBandRows("100 ±0.2%", "0.100 ±0.2%", "")},
        {"±0.1%", {firstDigit(1), kBlack, kBlack, kBlack, kViolet01}, fiveBandRows("100 ±0.1%", "0.100 ±0.1%", "")},
    };
    for (const FiveBandRow& row : rows) {
        SCOPED_TRACE(row.what);
        expectOutcome([&] { return calc::fiveBand(row.input); }, row.expected);
    }
}

// The quoted text shows where the -1 landed: digits 1, none, 0 give "1-10", while 1, 0, none give
// "10-1". Without a first digit, "047" reads as 47 and "000" as 0, which is a valid result of 0
// and 0.000 and brings no prompt. A missing multiplier or tolerance does no harm to the value: 100
// stays 100, and the tolerance becomes ±20% in either pair of units.
TEST(FiveBand, SelectorsWithoutAnEntry) {
    const FiveBandRow rows[] = {
        {"first digit becomes 0",
         {kNoEntry, kYellow, kViolet, kBlack, kBrown1},
         fiveBandRows("47 ±1%", "0.047 ±1%", "")},
        {"first digit 0 and zeros",
         {kNoEntry, kBlack, kBlack, kBlack, kBrown1},
         fiveBandRows("0 ±1%", "0.000 ±1%", "")},
        {"second digit", {firstDigit(1), kNoEntry, kBlack, kBlack, kBrown1}, notAnInteger("1-10")},
        {"third digit", {firstDigit(1), kBlack, kNoEntry, kBlack, kBrown1}, notAnInteger("10-1")},
        {"second and third digit", {firstDigit(1), kNoEntry, kNoEntry, kBlack, kBrown1}, notAnInteger("1-1-1")},
        {"first and third digit", {kNoEntry, kBlack, kNoEntry, kBlack, kBrown1}, notAnInteger("00-1")},
        {"multiplier counts as x1",
         {firstDigit(1), kBlack, kBlack, kNoEntry, kBrown1},
         fiveBandRows("100 ±1%", "0.100 ±1%", "")},
        {"tolerance gives ±20%",
         {firstDigit(1), kBlack, kBlack, kBlack, kNoEntry},
         fiveBandRows("100 ±20%", "0.100 ±20%", "")},
        {"tolerance in kilo-ohms",
         {firstDigit(4), kViolet, kBlack, kYellow, kNoEntry},
         fiveBandRows("", "4700 ±20%", "4.700 ±20%")},
    };
    for (const FiveBandRow& row : rows) {
        SCOPED_TRACE(row.what);
        expectOutcome([&] { return calc::fiveBand(row.input); }, row.expected);
    }
}

}  // namespace
