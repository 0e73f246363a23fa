#pragma once

#include <cstdint>
#include <string>

namespace trumbello {
struct GameState;
}

namespace trumbello::expert {

// The bid, among those the seat's bid panel offers with the cards shown, whose
// hands played out over sampled deals score best against the other side. The
// seats still to bid are expected to bid as the classic computer does.
std::string SearchBid(const GameState& state, int seat, int deals, std::uint64_t seed);

}  // namespace trumbello::expert
