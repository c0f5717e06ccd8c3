#pragma once
#include <string_view>

#include "outcome.h"

namespace calc {

// The fields of one group of the power page; both groups compute alike.
struct PowerGroup {
    std::string_view voltageField, resistanceField, powerField;
};
inline constexpr PowerGroup kFindPowerGroup{"Edit10", "Edit11", "Edit12"};
inline constexpr PowerGroup kSecondPowerGroup{"Edit13", "Edit14", "Edit15"};

Outcome power(const PowerGroup& group, std::string_view voltage, std::string_view resistance);

}  // namespace calc
