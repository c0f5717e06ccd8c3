/*
 * Keeps the process-wide decimal separator, "." until another is set.
 */
#include "numtext/numtext.h"

namespace numtext {

namespace {

constexpr char kFallbackSeparator = '.';

// Created on first use, so it is ready even for another file's static initialiser.
char& currentSeparator() {
    static char separator = kFallbackSeparator;
    return separator;
}

}  // namespace

char separatorFromSymbol(std::string_view symbol) { return symbol.size() == 1 ? symbol.front() : kFallbackSeparator; }

char decimalSeparator() { return currentSeparator(); }

void setDecimalSeparator(char separator) { currentSeparator() = separator; }

}  // namespace numtext
