#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trumbello {

// The table chat window keeps at most this many characters: a text that grows
// beyond kChatLogLimit is cut to its last kChatLogKept characters.
inline constexpr std::size_t kChatLogLimit = 5000;
inline constexpr std::size_t kChatLogKept = 1000;

// The chat window's text after `line` is shown: a carriage return ending the
// line is dropped, the line follows the old text after CR LF, and a text over
// the limit keeps only its newest part.
std::string AppendChatLog(std::string_view log, std::string_view line);

}  // namespace trumbello
