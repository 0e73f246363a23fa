#pragma once

#include <atomic>
#include <cstdint>

#include "ai/expert/card_search.h"
#include "ai/solver/solver.h"

namespace trumbello::expert {

// Determinized search with exact play: deals the unseen cards again and again
// as the seat may believe them, and on each deal solves the position double
// dummy after every legal card. Each side is taken to play for its tricks
// (and, against a nil bidder still at nil, the opponents to set it whenever
// they can); the outcome is valued under the bids as the rollouts' are, and
// the card with the best mean value wins (the lowest card on a tie). Stops
// after `deals` deals, or earlier when `stop` (if given) turns true, but
// never before one deal is solved. Playouts counts the cards solved.
CardChoice SolveCard(const DealKnowledge& knowledge, const SeatBids& bids, const HandValue& value,
                     TableShape shape, int deals, std::uint64_t seed, solver::Solver& solver,
                     const std::atomic<bool>* stop = nullptr);

// The tricks each search seat ends the hand with when the side of the seat to
// play in `state` takes `sideTricks` more (the current trick included) and
// the other side the rest, and the nil seats in `setNils` (bit per search
// seat) take one trick each of their side's; every other trick of a side goes
// to a seat not bidding nil. Without partners the other three's tricks go one
// at a time to whichever of them is furthest from its bid.
std::array<std::uint8_t, 4> OutcomeTricks(const SearchState& state, const SeatBids& bids,
                                          TableShape shape, int sideTricks, unsigned setNils);

}  // namespace trumbello::expert
