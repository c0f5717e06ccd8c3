/*
 * Works out oscillator results from two resistances and a capacitance given as text. Blank fields
 * are refused first, then unreadable ones, then zeros. What remains is brought to ohms and
 * picofarads, and the reciprocal of the weighted product goes to the frequency step shared with
 * the other oscillator page.
 */
#include "sg3525.h"

#include "numtext/failures.h"
#include "numtext/fpenv.h"
#include "numtext/numtext.h"
#include "reading.h"

namespace calc {

namespace {

constexpr long double kRtCoefficient = 0.67L;
constexpr long double kRdCoefficient = 1.3L;

}  // namespace

Outcome sg3525(const Sg3525Input& input) {
    using detail::ohmFactor;
    using detail::picofaradFactor;
    using detail::readDouble;
    using detail::scaled;

    if (input.rt.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入RT！", "Edit3");
    }
    if (input.rd.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入RD！", "Edit1");
    }
    if (input.ct.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入CT！", "Edit2");
    }

    // This page answers an unreadable text itself, quoting the first one in RD, CT, RT order.
    try {
        for (const std::string_view text : {input.rd, input.ct, input.rt}) {
            (void)numtext::readDecimal(text);
        }
    } catch (const Exception& failure) {
        return Outcome::stopWith(Prompt::PlainMessageThenAbort, "输入值无效!\r\r" + failure.message(), "");
    }

    double rt = readDouble(input.rt);
    double rd = readDouble(input.rd);
    double ct = readDouble(input.ct);

    // One of the two may be zero, since the other still keeps the sum in the divisor from
    // vanishing.
    if (rt == 0 && rd == 0) {
        return Outcome::stopWith(Prompt::Error, "RT和RD不能同时为0!", "Edit3");
    }
    if (ct == 0) {
        return Outcome::stopWith(Prompt::Error, "CT不能为0!", "Edit2");
    }

    rt = scaled(rt, ohmFactor(input.rtUnit));
    rd = scaled(rd, ohmFactor(input.rdUnit));
    ct = scaled(ct, picofaradFactor(input.ctUnit));

    // With 10000 ohms, 0 ohms and 1000 pF this gives 6700000, and q is about 1.49e-7 per
    // ohm-picofarad.
    const long double ohmPicofarads = (kRtCoefficient * rt + kRdCoefficient * rd) * ct;
    const long double q = fpenv::divide(1.0L, ohmPicofarads);

    return detail::oscillatorFrequencies(q, "Edit4", "Edit5");
}

}  // namespace calc
