#pragma once
#include <string_view>

#include "outcome.h"

namespace calc {

// Texts of Edit16 (RT), Edit17 (CT) and the positions of cbb1, cbb2 (-1: no entry).
// Results go to Edit18 (RC frequency) and Edit19 (output).
struct Tl494Input {
    std::string_view rt, ct;
    int rtUnit = 1, ctUnit = 1;
};
Outcome tl494(const Tl494Input& input);

}  // namespace calc
