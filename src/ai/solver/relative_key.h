#pragma once

#include "ai/solver/position.h"
#include "ai/solver/transposition_table.h"

namespace trumbello::solver {

// The key of a state at the start of a trick: within each suit the cards
// still held are renumbered 1, 2, ... from the lowest, so that a deuce and a
// five are the same card once the three, four and every card between them
// are gone. Bit 0 of the suits, never a card, holds the leader and whether
// spades are broken.
PositionKey RelativeKey(const SearchState& state);

}  // namespace trumbello::solver
