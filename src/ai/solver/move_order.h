#pragma once

#include <array>

#include "ai/solver/position.h"

namespace trumbello::solver {

// The cards worth trying for the seat to play, best guess first. Of cards
// that touch (no card still held, nor on the trick, lies between them) only
// the highest is listed: they win and lose the same tricks.
struct MoveList {
    std::array<std::int8_t, 15> Bits{};
    int Size = 0;
};

// `sameSide` holds bit s for every search seat s on the side of the seat to
// play: its cards are tried first when they win the trick cheaply.
MoveList OrderedMoves(const SearchState& state, unsigned sameSide);

// Moves `bit` to the front of the list when it is in it.
void MoveFirst(MoveList& list, int bit);

// The legal cards with only the highest of each run of touching cards.
CardSet DistinctMoves(const SearchState& state);

// The run of touching cards of the seat to play that `bit` heads.
CardSet RunOf(const SearchState& state, int bit);

}  // namespace trumbello::solver
