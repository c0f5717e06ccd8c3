#pragma once
// The unit selectors' lists: each entry's label and factor side by side. The
// oscillator pages fill their selectors from these, in this order, so a
// selector's position is an index into its list.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace calc {

struct Unit {
    std::string_view label;
    long double factor;
};

// Resistance to ohms.
inline constexpr std::array<Unit, 3> kOhmUnits{{
    {"欧", 1.0L},
    {"千欧", 1000.0L},
    {"兆欧", 1000000.0L},
}};

// Capacitance to picofarads.
inline constexpr std::array<Unit, 3> kPicofaradUnits{{
    {"微法", 1000000.0L},
    {"纳法", 1000.0L},
    {"皮法", 1.0L},
}};

// Factor of a selector by its position; no entry (-1) or any position outside
// the list counts as x 1.
constexpr long double unitFactor(std::span<const Unit> units, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= units.size()) {
        return 1.0L;
    }
    return units[static_cast<std::size_t>(position)].factor;
}

}  // namespace calc
