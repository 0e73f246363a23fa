/*
 * Counts and cuts UTF-8 text by code point, stepping over continuation bytes, and upper-cases
 * ASCII letters without touching multi-byte characters.
 */
#include "wire/text_cuts.h"

#include <algorithm>

namespace trumbello {
namespace {

bool IsContinuationByte(char byte) {
    // Continuation bytes have the form 10xxxxxx; lead bytes and ASCII do not.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsContinuationByte(text[at])) continue;
        // Tested before counting, so the cut falls where the next character starts: the first 2 of
        // "né!" take 3 bytes.
        if (seen == count) return text.substr(0, at);
        ++seen;
    }
    return text;
}

std::string_view LastCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t at = text.size(); at > 0; --at) {
        if (IsContinuationByte(text[at - 1])) continue;
        // Going backwards, a character's lead byte comes last, so the cut begins with a whole
        // character.
        if (++seen == count) return text.substr(at - 1);
    }
    return text;
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace trumbello
