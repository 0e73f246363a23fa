#pragma once

#include <cstdint>

#include "ai/expert/fast_random.h"
#include "ai/expert/search_state.h"

namespace trumbello::expert {

// Who the rollouts play for: the partnerships and the seats that bid nil.
struct TableShape {
    bool Partners = true;
    std::uint8_t NilSeats = 0;  // bit per search seat
};

// A quick player for the rest of a hand: wins cheaply, ducks when a partner
// already wins, sheds its lowest cards, leads its boss cards, and a nil
// bidder keeps under the winning card. Now and then it plays at random.
int RolloutCard(const SearchState& state, TableShape shape, FastRandom& random);

// Plays the hand to its end with RolloutCard.
void PlayOut(SearchState& state, TableShape shape, FastRandom& random);

// Plays the hand to its end with uniformly random legal cards.
void PlayOutAtRandom(SearchState& state, FastRandom& random);

}  // namespace trumbello::expert
