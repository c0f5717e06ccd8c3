#pragma once
// Puts a decimal separator in force for one test and restores the previous one.

#include "numtext/numtext.h"

namespace numtext_test {

class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) : saved_(numtext::decimalSeparator()) {
        numtext::setDecimalSeparator(separator);
    }
    ~SeparatorGuard() { numtext::setDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char saved_;
};

}  // namespace numtext_test
