#pragma once

#include <cstdint>
#include <vector>

#include "engine/cards.h"

namespace trumbello {
struct GameState;
}

namespace trumbello::expert {

// The PassCount cards to give the partner, chosen one at a time: each time the
// card whose passing plays out best over sampled deals (the partner passing
// back as the classic computer does) joins those already chosen.
std::vector<Card> SearchPass(const GameState& state, int seat, int deals, std::uint64_t seed);

}  // namespace trumbello::expert
