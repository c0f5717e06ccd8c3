#include <windows.h>

#include <iterator>
#include <string_view>

#include "desktop/regional_settings.h"
#include "numtext/numtext.h"

// Qt speaks to Windows in UTF-16; the C library's character type plays no part.
void TakeUtf8CharacterType() {}

// The user's own decimal symbol, as set in the regional settings, over the locale's.
char RegionalDecimalSeparator() {
    wchar_t symbol[8]{};  // at most three characters and the end
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, int(std::size(symbol))) == 0)
        return numtext::separatorFromSymbol({});
    char utf8[16]{};
    const int written = WideCharToMultiByte(CP_UTF8, 0, symbol, -1, utf8, int(sizeof utf8), nullptr, nullptr);
    return numtext::separatorFromSymbol(written > 0 ? std::string_view(utf8, std::size_t(written - 1)) : "");
}
