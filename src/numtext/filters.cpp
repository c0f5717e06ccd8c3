#include "numtext/numtext.h"

namespace numtext {

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kSwallowed = 0;

bool isDigit(unsigned char typed) { return typed >= '0' && typed <= '9'; }

}  // namespace

// The test looks for "." itself: the filters do not follow the decimal separator.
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
    if (typed == '.' && field.text.find('.') == std::string_view::npos) {
        return typed;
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
