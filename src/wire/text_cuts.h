#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trumbello {

// Chat texts are UTF-8; a "character" here is one code point, so a cut never
// splits a letter in two.
std::size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);
std::string_view LastCharacters(std::string_view text, std::size_t count);

// Upper case of the ASCII letters; other bytes stay as they are.
std::string AsciiUpper(std::string_view text);

}  // namespace trumbello
