#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trumbello {

struct GameState;

// Longest name the host keeps for a seat, and the longest chat text it relays.
inline constexpr std::size_t kMaxNameCharacters = 8;
inline constexpr std::size_t kMaxRelayedChatCharacters = 200;

// A text a client sent, fit to be stored and sent on in a packet field: every
// "~" (the field separator), every "^96" (the end of a packet) and every
// control character removed, at most `limit` characters kept.
std::string CleanField(std::string_view text, std::size_t limit);

// A chat line fit to relay: "~" becomes "+" as in every chat line, the "^" of
// "^96" becomes "+", control characters (line breaks too, which would start a
// line that seems to come from somebody else) become blanks, and the line is
// cut to kMaxRelayedChatCharacters.
std::string CleanChatLine(std::string_view text);

// Whether a seat 1..20 of kind "Human" has this name, without regard to case.
bool NameInUse(const GameState& state, std::string_view name);

// The name a newcomer in `seat` gets for the name it asked for: that name, or
// when it is in use, the name without its last character followed by the
// seat number, shortened further so that it stays within 8 characters.
std::string NewcomerName(const GameState& state, std::string_view asked, int seat);

}  // namespace trumbello
