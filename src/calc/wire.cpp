#include "wire.h"

#include <cstdint>

#include "numtext/numtext.h"
#include "reading.h"

namespace calc {

namespace {

// The page's own seven-decimal pi; the full value would change the larger results.
constexpr long double kPi = 3.1415926L;
constexpr int kDecimals = 4;

}  // namespace

Outcome wire(const WireInput& input) {
    if (input.diameter.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入直径!", "Edit6");
    }
    const double diameter = detail::readDouble(input.diameter);
    if (diameter == 0) {
        return Outcome::stopWith(Prompt::Warning, "无效的直径!", "Edit6");
    }
    if (input.strands.empty()) {
        // The count is refilled so that the next click computes for one strand.
        return Outcome::stopWith(Prompt::Warning, "请输入根数!", "Edit7", {{"Edit7", "1"}});
    }
    const std::int32_t strands = numtext::readInteger(input.strands);

    const long double radius = diameter / 2.0L;
    const long double single = radius * kPi * radius;
    const long double total = single * strands;

    return Outcome::results({
        {"Edit8", numtext::writeFixed(kDecimals, single)},
        {"Edit9", numtext::writeFixed(kDecimals, total)},
    });
}

}  // namespace calc
