#pragma once
// An independent, slow but exact rendering of long double values for the
// writing tests: the full decimal expansion by schoolbook arithmetic on digit
// strings, then the 18-digit and N-decimal rules applied to that string.

#include <string>

namespace numtext_test {

// The exact value of a finite long double as "[-]digits.digits" (no exponent).
std::string exactExpansion(long double value);

// What fixed-point writing must give for value, with '.' as separator.
std::string expectedFixed(int decimals, long double value);

}  // namespace numtext_test
