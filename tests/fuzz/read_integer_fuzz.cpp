// Integer reading: no crash, no undefined behaviour, and the same verdict
// and value as a separate recogniser that computes with wide integers.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/failures.h"
#include "numtext/numtext.h"

namespace {

// Takes leading blanks, one optional sign, one optional hexadecimal prefix, then digits up to the
// end of the text; nullopt stands for a refusal.
std::optional<std::int32_t> reference(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    const std::string_view rest = text.substr(i);
    int base = 10;
    std::string_view digits = rest;
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix)) {
            base = 16;
            digits = rest.substr(prefix.size());
            break;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    // Leading zeros dropped, the remaining digits must be few enough.
    std::size_t first = digits.find_first_not_of('0');
    // A text of zeros alone leaves this empty and gives magnitude 0 below; it is not refused like
    // a text with no digits.
    const std::string_view significant = first == std::string_view::npos ? "" : digits.substr(first);
    for (char c : digits) {
        const bool decimal = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!decimal && !(base == 16 && hex)) {
            return std::nullopt;
        }
    }
    // At most 8 hexadecimal or 10 decimal digits reach std::stoull, so it cannot go out of range,
    // and the character loop above leaves it nothing to stop at.
    if (significant.size() > (base == 16 ? 8u : 10u)) {
        return std::nullopt;
    }
    const std::uint64_t magnitude = significant.empty() ? 0 : std::stoull(std::string(significant), nullptr, base);
    if (base == 16) {
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        // The sign works modulo 2^32 on the unsigned pattern: -$FFFFFFFF becomes 0 - 0xFFFFFFFF =
        // 1, and -$80000000 stays the minimum, where a signed negation would overflow.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    // Negated in 64 bits, so that -2147483648 passes the range check while 2147483648 without the
    // sign does not.
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference(text);
    try {
        const std::int32_t value = numtext::readInteger(text);
        if (!expected || *expected != value) {
            std::fprintf(stderr, "accepted wrongly or with a wrong value\n");
            std::abort();
        }
    } catch (const EConvertError& failure) {
        if (expected) {
            std::fprintf(stderr, "refused a valid integer\n");
            std::abort();
        }
        // The text is copied with its length, so a zero byte inside it is compared too instead of
        // ending it.
        if (failure.message() != "'" + std::string(text) + "' is not a valid integer value") {
            std::fprintf(stderr, "wrong failure text\n");
            std::abort();
        }
    }
    return 0;
}
