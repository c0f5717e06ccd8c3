#pragma once
// Reading and writing number texts, and the keystroke filters' rules.
// Independent of the C library's global locale: the decimal separator is our
// own process-wide setting.

#include <cstdint>
#include <string>
#include <string_view>

namespace numtext {

// Decimal reading to an 80-bit extended value.
// Throws EConvertError "'<text>' is not a valid floating point value".
long double readDecimal(std::string_view text);

// Integer reading to a 32-bit signed value; accepts "$", "x", "X", "0x", "0X" hexadecimal.
// Throws EConvertError "'<text>' is not a valid integer value".
std::int32_t readInteger(std::string_view text);

// Fixed-point writing with 0, 2, 3, 4 or 6 decimals ("%.Nf" of the platform):
// 18 significant digits, halves away from zero, no sign on a zero result,
// exponent form from 10^18 on.
std::string writeFixed(int decimals, long double value);

// Integer writing: plain decimal digits, "-" for negatives.
std::string writeInteger(std::int64_t value);

// The separator used for reading and writing decimal numbers.
char decimalSeparator();
void setDecimalSeparator(char separator);
// The separator a system's decimal symbol gives (UTF-8): the symbol when it
// is one byte, "." otherwise (none, or a character the fields cannot hold).
char separatorFromSymbol(std::string_view symbol);

// Keystroke filters: given the field as it is before the keystroke and the typed
// byte, return the byte to let it through, another byte to type instead, or 0
// to swallow it. The decimal filter's decimal point is the decimal separator.
struct FieldState {
    std::string_view text;
    int selStart = 0;
    int selLength = 0;
};
unsigned char decimalFilter(const FieldState& field, unsigned char typed);
unsigned char strandCountFilter(const FieldState& field, unsigned char typed);
unsigned char digitFilter(const FieldState& field, unsigned char typed);

}  // namespace numtext
