/*
 * Formats integers as decimal text, whatever the locale.
 */
#include <array>
#include <charconv>

#include "numtext/numtext.h"

namespace numtext {

std::string writeInteger(std::int64_t value) {
    // The longest value takes 20 characters, so 24 always suffice.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace numtext
