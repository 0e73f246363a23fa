/*
 * Parses in three steps: blanks and one sign are stripped, the digits are read unsigned, and the
 * sign is put back in 64 bits before the range check.
 */
#include "settings/settings_store.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace trumbello {

int ToNumber(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    // An unsigned parse takes no sign of its own, so "+-3" is no number.
    std::uint32_t magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc{}) {
        return 0;
    }
    // In 64 bits "-2147483648" passes as the lowest int, while the same digits without the sign
    // are out of range and give 0.
    const std::int64_t value = negative ? -std::int64_t{magnitude} : std::int64_t{magnitude};
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace trumbello
