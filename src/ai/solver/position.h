#pragma once

#include <array>
#include <span>

#include "ai/expert/search_state.h"

namespace trumbello::solver {

using expert::CardSet;
using expert::SearchState;

// A position to solve, as the table shows it: what each search seat (0..3 for
// the table's seats 1..4) still holds, the leader of the current trick, the
// cards already on it in play order (bits, at most three) and whether spades
// are broken. The hands exclude the trick's cards.
struct Deal {
    std::array<CardSet, 4> Hands{};
    int Leader = 0;
    std::array<int, 3> Trick{};
    int TrickSize = 0;
    bool SpadesBroken = false;
};

// The search state of the deal: the trick's cards played in turn from the
// leader by the same rules as every later card.
SearchState StartState(const Deal& deal);

// The cards still in the hands (the current trick's cards excluded).
inline CardSet HeldCards(const SearchState& state) {
    return state.Hands[0] | state.Hands[1] | state.Hands[2] | state.Hands[3];
}

// Whether search seat `seat` is on `side` (bit s for each search seat s).
inline bool OnSide(unsigned side, int seat) {
    return ((side >> seat) & 1U) != 0;
}

// The cards the seats of `side` hold.
inline CardSet SideCards(const SearchState& state, unsigned side) {
    CardSet cards = 0;
    for (int seat = 0; seat < 4; ++seat)
        cards |= OnSide(side, seat) ? state.Hands[static_cast<std::size_t>(seat)] : 0;
    return cards;
}

// The search seat holding the card `bit`, or -1 when none does.
inline int HolderOf(const SearchState& state, int bit) {
    for (int seat = 0; seat < 4; ++seat)
        if ((state.Hands[static_cast<std::size_t>(seat)] & expert::BitSet(bit)) != 0) return seat;
    return -1;
}

// The tricks still to be won, the current one included: the seat to play has
// one card for each.
inline int TricksLeft(const SearchState& state) {
    return expert::Count(state.Hands[static_cast<std::size_t>(state.ToPlay)]);
}

}  // namespace trumbello::solver
