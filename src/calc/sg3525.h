#pragma once
#include <string_view>

#include "outcome.h"

namespace calc {

// Texts of Edit3 (RT), Edit1 (RD), Edit2 (CT) and the positions of ComboBox3,
// ComboBox1, ComboBox2. Results go to Edit4 (RC frequency) and Edit5 (output).
struct Sg3525Input {
    std::string_view rt, rd, ct;
    int rtUnit = 1, rdUnit = 0, ctUnit = 1;
};
Outcome sg3525(const Sg3525Input& input);

}  // namespace calc
