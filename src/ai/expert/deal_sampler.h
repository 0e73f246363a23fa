#pragma once

#include <array>
#include <cstdint>

#include "ai/expert/fast_random.h"
#include "ai/expert/search_state.h"

namespace trumbello::expert {

// Everything one seat knows of the hand being played: the public state of the
// play with its own cards, which cards the others hold between them, how many
// each holds, cards known to be with a seat (those it passed to its partner)
// and the suits each seat has shown it lacks.
struct DealKnowledge {
    SearchState Public;  // the other seats' hands empty
    int Me = 0;
    CardSet Unseen = 0;
    std::array<int, 4> Counts{};
    std::array<CardSet, 4> Known{};
    std::array<std::uint8_t, 4> Voids{};  // bit per suit
};

// One deal of the unseen cards consistent with the knowledge: every seat gets
// its count, its known cards and no card of a suit it lacks. Knowledge that
// contradicts itself still gives a whole deal, with some card out of place.
SearchState SampleDeal(const DealKnowledge& knowledge, FastRandom& random);

}  // namespace trumbello::expert
