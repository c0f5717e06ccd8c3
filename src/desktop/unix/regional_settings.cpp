#include "desktop/regional_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "numtext/numtext.h"

namespace {

// The locale name as the C library would choose it for LC_NUMERIC.
const char* numericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

}  // namespace

// Qt keeps its texts in UTF-8 whatever the locale, but the title property
// that older window managers and tools read is made by Xlib in the character
// type of the C library's locale. With no locale set (POSIX) that is ASCII,
// and a Chinese title arrives there as garbage. Only the character type moves:
// numbers and Qt's own choice of locale stay as the environment says.
void TakeUtf8CharacterType() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The regional settings are the LC_NUMERIC locale the environment names.
char RegionalDecimalSeparator() {
    locale_t numeric = newlocale(LC_NUMERIC_MASK, numericLocaleName(), static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) return numtext::separatorFromSymbol({});
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    const char separator = numtext::separatorFromSymbol(radix != nullptr ? radix : "");
    freelocale(numeric);
    return separator;
}
