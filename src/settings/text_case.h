#pragma once

#include <string>
#include <string_view>

namespace trumbello {

// `text` with A..Z turned to a..z; every other byte, UTF-8 included, unchanged.
std::string AsciiLower(std::string_view text);

}  // namespace trumbello
