/*
 * Lowers by byte range rather than by locale, so the length stays the same and multi-byte
 * characters come through whole.
 */
#include "settings/text_case.h"

#include <algorithm>

namespace trumbello {

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

}  // namespace trumbello
