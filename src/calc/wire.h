#pragma once
#include <string_view>

#include "outcome.h"

namespace calc {

// Texts of Edit6 (diameter) and Edit7 (strand count). Results go to Edit8
// (single-strand cross-section) and Edit9 (total).
struct WireInput {
    std::string_view diameter, strands;
};
Outcome wire(const WireInput& input);

}  // namespace calc
