#pragma once
#include "outcome.h"

namespace calc {

// Selector positions (ItemIndex, -1 without an entry) of one resistor group.
// Four bands: ComboBox4..7 into Edit25, Edit26, Edit29.
struct FourBandInput {
    int first = 0, second = 0, multiplier = 0, tolerance = 0;
};
Outcome fourBand(const FourBandInput& input);

// Five bands: ComboBox8..12 into Edit27, Edit28, Edit30.
struct FiveBandInput {
    int first = 0, second = 0, third = 0, multiplier = 0, tolerance = 3;
};
Outcome fiveBand(const FiveBandInput& input);

}  // namespace calc
