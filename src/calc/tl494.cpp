/*
 * Turns two texts into a product in ohm-picofarads, divides a fixed coefficient by it and hands
 * the quotient to the shared frequency step. Blank fields are answered before either text is read.
 */
#include "tl494.h"

#include "numtext/fpenv.h"
#include "numtext/numtext.h"
#include "reading.h"

namespace calc {

namespace {

constexpr long double kRcCoefficient = 1.1L;

}  // namespace

Outcome tl494(const Tl494Input& input) {
    using detail::ohmFactor;
    using detail::picofaradFactor;
    using detail::readDouble;
    using detail::scaled;

    if (input.rt.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入RT!", "Edit16");
    }
    if (input.ct.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入CT!", "Edit17");
    }

    // No check of its own for zero: the division by zero is this page's answer.
    double rt = readDouble(input.rt);
    double ct = readDouble(input.ct);

    rt = scaled(rt, ohmFactor(input.rtUnit));
    ct = scaled(ct, picofaradFactor(input.ctUnit));

    // The cast makes the multiplication run in long double; 10000 ohms and 1000 pF give 1e7, so q
    // is 1.1e-7.
    const long double ohmPicofarads = static_cast<long double>(rt) * ct;
    const long double q = fpenv::divide(kRcCoefficient, ohmPicofarads);

    return detail::oscillatorFrequencies(q, "Edit18", "Edit19");
}

}  // namespace calc
