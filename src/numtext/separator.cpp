#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

#include "numtext/numtext.h"

namespace numtext {

namespace {

constexpr char kFallbackSeparator = '.';

// The locale name as the C library would choose it for LC_NUMERIC.
const char* numericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

char& currentSeparator() {
    static char separator = separatorFromEnvironment();
    return separator;
}

}  // namespace

char separatorFromEnvironment() {
    locale_t numeric = newlocale(LC_NUMERIC_MASK, numericLocaleName(), static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) {
        return kFallbackSeparator;
    }
    char separator = kFallbackSeparator;
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    if (radix != nullptr && std::strlen(radix) == 1) {
        separator = radix[0];
    }
    freelocale(numeric);
    return separator;
}

char decimalSeparator() { return currentSeparator(); }

void setDecimalSeparator(char separator) { currentSeparator() = separator; }

}  // namespace numtext
