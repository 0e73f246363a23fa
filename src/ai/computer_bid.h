#pragma once

#include <string>

namespace trumbello {

struct GameState;

// The bid of the computer at `CurrentSeat`: the partner's team bid taken over,
// else "NIL" or a number of tricks "1".."13" from the strength of the hand,
// raised to what the minimum team bid needs. Never blind, never a team bid of
// its own.
std::string ComputerBid(const GameState& state);

}  // namespace trumbello
