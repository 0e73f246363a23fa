/*
 * Turns a game state into one decision by gathering what the seat knows and handing it to a
 * search. A card choice first updates the play memory, whose voids narrow the sampled deals, then
 * goes to the solver or to rollouts. Bids and passes go straight to their own searches and leave
 * the memory alone.
 */
#include "ai/expert/expert_player.h"

#include <algorithm>

#include "ai/expert/bid_search.h"
#include "ai/expert/card_search.h"
#include "ai/expert/pass_search.h"
#include "ai/expert/seat_knowledge.h"
#include "ai/expert/solved_card_search.h"
#include "engine/bid_text.h"
#include "engine/game_state.h"

namespace trumbello::expert {
namespace {

TableShape ShapeOf(const GameState& state) {
    TableShape shape{state.Partners(), 0};
    for (int s = 1; s <= kPlayerSeats; ++s) {
        // Nil bids at table seats 1 and 3 set bits 0 and 2, giving 0b0101.
        if (IsNilBid(state.Tally[s].Bid))
            shape.NilSeats |= static_cast<std::uint8_t>(1 << SearchSeat(s));
    }
    return shape;
}

// A table for positions of a few tricks (about 3 MB).
constexpr int kSolverTableBits = 14;

solver::Solver& SolverOf(std::unique_ptr<solver::Solver>& solver) {
    if (!solver) solver = std::make_unique<solver::Solver>(kSolverTableBits);
    return *solver;
}

}  // namespace

// The trick in progress counts as left: with 13-card hands and SolverTricks at 7, solving starts
// once six tricks are taken.
bool ExpertPlayer::Solves(const GameState& state) const {
    const int tricksLeft = kHandSize - state.Stage.TricksTaken();
    return settings_.Search == CardSearch::Solver && tricksLeft <= settings_.SolverTricks;
}

Card ExpertPlayer::ChooseCard(const GameState& state, int seat, const std::atomic<bool>* stop) {
    // Must run before KnowledgeOf, or voids shown since the seat's last turn would be missing from
    // the deals.
    memory_.Observe(state, seat);
    const auto knowledge = KnowledgeOf(state, seat, memory_.Voids(seat));
    if (!knowledge) {
        // Cleared so that LastPlayouts does not report the previous decision's count.
        lastPlayouts_ = 0;
        return kNoCard;
    }
    const SeatBids bids = BidsOf(state);
    const HandValue value(state.Rules, bids);
    const std::uint64_t seed = DecisionSeed(state, seat, settings_.Seed);
    const CardChoice choice =
        Solves(state)
            ? SolveCard(*knowledge, bids, value, ShapeOf(state), settings_.SolverDeals, seed,
                        SolverOf(solver_), stop)
            : SearchCard(*knowledge, value, ShapeOf(state), settings_.Playouts, seed, stop);
    lastPlayouts_ = choice.Playouts;
    return choice.Bit == kNoBit ? kNoCard : CardOf(choice.Bit);
}

std::string ExpertPlayer::ChooseBid(const GameState& state, int seat) {
    return SearchBid(state, seat, settings_.BidDeals, DecisionSeed(state, seat, settings_.Seed));
}

std::vector<Card> ExpertPlayer::ChoosePass(const GameState& state, int seat) {
    return SearchPass(state, seat, settings_.PassDeals, DecisionSeed(state, seat, settings_.Seed));
}

}  // namespace trumbello::expert
