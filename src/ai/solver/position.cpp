/*
 * Rebuilds a search state by replaying the trick's cards.
 */
#include "ai/solver/position.h"

namespace trumbello::solver {

SearchState StartState(const Deal& deal) {
    SearchState state;
    state.Hands = deal.Hands;
    state.Leader = state.ToPlay = static_cast<std::int8_t>(deal.Leader);
    state.SpadesBroken = deal.SpadesBroken;
    for (int i = 0; i < deal.TrickSize; ++i) {
        const int bit = deal.Trick[static_cast<std::size_t>(i)];
        // The card goes back first, so that it is played from a hand.
        state.Hands[static_cast<std::size_t>(state.ToPlay)] |= expert::BitSet(bit);
        state.Play(bit);
    }
    // With 5 cards in the hand to play, 8 tricks are done.
    state.TricksDone = static_cast<std::int8_t>(13 - TricksLeft(state));
    return state;
}

}  // namespace trumbello::solver
