#include "capacitor.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "numtext/numtext.h"

namespace calc {

namespace {

constexpr std::size_t kCodeLength = 3;
constexpr int kDecimalsMicrofarad = 6;
constexpr int kDecimalsNanofarad = 3;
constexpr long double kPicofaradsPerMicrofarad = 1000000.0L;
constexpr long double kPicofaradsPerNanofarad = 1000.0L;

// Bytes of the UTF-8 character that starts at text[at]; a byte that starts no
// complete sequence counts as a character of its own.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
    }
    if (at + length > text.size()) {
        return 1;
    }
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((static_cast<unsigned char>(text[next]) & 0xC0u) != 0x80u) {
            return 1;
        }
    }
    return length;
}

// The first `count` characters (fewer if the text is shorter), a pasted
// Chinese character being one character.
std::vector<std::string_view> leadingCharacters(std::string_view text, std::size_t count) {
    std::vector<std::string_view> characters;
    std::size_t at = 0;
    while (at < text.size() && characters.size() < count) {
        const std::size_t length = characterLength(text, at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

// 10^exponent by repeated multiplication; an exponent of 0 or less gives 1.
std::int64_t powerOfTen(std::int32_t exponent) {
    std::int64_t multiplier = 1;
    for (std::int32_t step = 0; step < exponent; ++step) {
        multiplier *= 10;
    }
    return multiplier;
}

}  // namespace

Outcome capacitorCode(std::string_view code) {
    const std::vector<std::string_view> characters = leadingCharacters(code, kCodeLength);
    if (characters.size() < kCodeLength) {
        return Outcome::stopWith(Prompt::Warning, "必须输入三位数字", "Edit21");
    }

    const std::int32_t firstDigit = numtext::readInteger(characters[0]);
    if (firstDigit == 0) {
        return Outcome::stopWith(Prompt::Warning, "无效的值!", "Edit21");
    }

    // Each piece is read on its own, so only digits pass: m is 10 to 99, k 0 to 9.
    const std::string_view firstTwo = code.substr(0, characters[0].size() + characters[1].size());
    const std::int32_t significant = numtext::readInteger(firstTwo);
    const std::int32_t exponent = numtext::readInteger(characters[2]);

    const std::int64_t picofarads = significant * powerOfTen(exponent);

    const auto exact = static_cast<long double>(picofarads);  // at most 99 x 10^9: exact
    return Outcome::results({
        {"Edit22", numtext::writeFixed(kDecimalsMicrofarad, exact / kPicofaradsPerMicrofarad)},
        {"Edit23", numtext::writeFixed(kDecimalsNanofarad, exact / kPicofaradsPerNanofarad)},
        {"Edit24", numtext::writeInteger(picofarads)},
    });
}

}  // namespace calc
