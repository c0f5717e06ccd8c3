#include "numtext/numtext.h"

namespace numtext {

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kSwallowed = 0;

bool isDigit(unsigned char typed) { return typed >= '0' && typed <= '9'; }

// A key that types the decimal point: the separator itself and, where the
// separator is not ".", both "." and ",": whichever of the two a keyboard's
// decimal key gives, it types the separator that reading takes.
bool isDecimalPointKey(unsigned char typed, char separator) {
    if (typed == static_cast<unsigned char>(separator)) {
        return true;
    }
    return separator != '.' && (typed == '.' || typed == ',');
}

}  // namespace

unsigned char decimalFilter(const FieldState& field, unsigned char typed) {
    if (isDigit(typed)) {
        return typed;
    }
    if (field.text.empty()) {
        return kSwallowed;
    }
    if (typed == kBackspace) {
        return typed;
    }
    const char separator = decimalSeparator();
    if (isDecimalPointKey(typed, separator) && field.text.find(separator) == std::string_view::npos) {
        return static_cast<unsigned char>(separator);
    }
    return kSwallowed;
}

unsigned char strandCountFilter(const FieldState& field, unsigned char typed) {
    if (field.selStart == 0 && field.selLength > 0 && typed == '0') {
        return kSwallowed;
    }
    if (field.text.empty() && typed == '0') {
        return kSwallowed;
    }
    return digitFilter(field, typed);
}

unsigned char digitFilter(const FieldState&, unsigned char typed) {
    if (isDigit(typed) || typed == kBackspace) {
        return typed;
    }
    return kSwallowed;
}

}  // namespace numtext
