#pragma once
#include <string_view>

#include "outcome.h"

namespace calc {

// Text of Edit21 (UTF-8; characters are counted as code points). Results go
// to Edit22 (microfarads), Edit23 (nanofarads), Edit24 (picofarads).
Outcome capacitorCode(std::string_view code);

}  // namespace calc
