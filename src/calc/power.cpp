/*
 * Computes the power U²/R for one group of fields, returning texts to write or a prompt to show.
 * The voltage is checked completely before the resistance, so only the first problem is reported.
 */
#include "power.h"

#include <string>

#include "numtext/fpenv.h"
#include "numtext/numtext.h"
#include "reading.h"

namespace calc {

namespace {

constexpr int kDecimals = 2;

}  // namespace

Outcome power(const PowerGroup& group, std::string_view voltage, std::string_view resistance) {
    const std::string voltageField(group.voltageField);
    const std::string resistanceField(group.resistanceField);

    if (voltage.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入电压!", voltageField);
    }
    const double u = detail::readDouble(voltage);
    if (u == 0) {
        return Outcome::stopWith(Prompt::Error, "无效的电压值！", voltageField);
    }
    if (resistance.empty()) {
        return Outcome::stopWith(Prompt::Warning, "请输入电阻!", resistanceField);
    }
    const double r = detail::readDouble(resistance);
    if (r == 0) {
        return Outcome::stopWith(Prompt::Error, "电阻=0 ?\r\r短路了...", resistanceField);
    }

    // The square is taken in extended precision, and r is not zero here. 12 V across 8 ohms gives
    // 144 / 8 = 18 watts.
    const long double watts = fpenv::divide(static_cast<long double>(u) * u, r);

    return Outcome::results({{std::string(group.powerField), numtext::writeFixed(kDecimals, watts)}});
}

}  // namespace calc
