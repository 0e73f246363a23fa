#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "ai/expert/deal_sampler.h"
#include "ai/expert/hand_value.h"
#include "ai/expert/rollout_policy.h"

namespace trumbello::expert {

// For each card bit, the sum of the values a search found for it.
using CardTotals = std::array<double, 64>;

// The legal card with the highest total, the lowest card on a tie.
int BestTotalCard(CardSet legal, const CardTotals& totals);

struct CardChoice {
    int Bit = kNoBit;
    int Playouts = 0;
};

// Determinized search: deals the unseen cards again and again as the seat
// may believe them, and on each deal plays every legal card followed by a
// rollout to the end of the hand; the card with the best mean value wins
// (the lowest card on a tie). Stops after `playouts` playouts, or earlier
// when `stop` (if given) turns true, but never before one deal is tried.
CardChoice SearchCard(const DealKnowledge& knowledge, const HandValue& value, TableShape shape,
                      int playouts, std::uint64_t seed, const std::atomic<bool>* stop = nullptr);

}  // namespace trumbello::expert
