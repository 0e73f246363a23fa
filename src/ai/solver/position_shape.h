#pragma once

#include <array>
#include <cstdint>

#include "ai/solver/position.h"

namespace trumbello::solver {

// A position at the start of a trick as the transposition table sees it:
// how many cards of each suit each seat holds, the leader and whether spades
// are broken (which must be equal for positions to meet), and which seat
// holds the highest card still held of each suit, the next highest, and so
// on (of which a stored result names how many must be equal).
struct PositionShape {
    std::uint64_t Lengths = 0;  // 4 bits a seat and suit: bit 16 * seat + 4 * suit
    std::uint8_t Extra = 0;     // the leader, and 4 when spades are broken
    // The seat of the i-th highest card of a suit at bits 2i, 2i + 1 of the
    // suit's 32 bits: suits 0 and 1 in the first word, 2 and 3 in the second.
    std::array<std::uint64_t, 2> Owners{};
};

using OwnerMask = std::array<std::uint64_t, 2>;

PositionShape ShapeOf(const SearchState& state);

// The owners that must be equal for a result that rests on the ranks of the
// `relevant` cards: in each suit every card held at or above the lowest of
// them (the cards below count only by number).
OwnerMask PatternMask(const SearchState& state, CardSet relevant);

// The cards of the state a mask covers: the highest ones of each suit.
CardSet CoveredCards(const SearchState& state, const OwnerMask& mask);

}  // namespace trumbello::solver
