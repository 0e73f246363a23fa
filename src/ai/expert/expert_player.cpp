/*
 * Turns a game state into the inputs of the bid, card and pass searches and runs the one asked
 * for. Each search gets a seed derived from the position, the seat and the settings. Card play
 * also draws on a memory of the suits seats have shown they lack, which is updated at each card
 * decision.
 */
#include "ai/expert/expert_player.h"

#include "ai/expert/bid_search.h"
#include "ai/expert/card_search.h"
#include "ai/expert/pass_search.h"
#include "ai/expert/seat_knowledge.h"
#include "engine/bid_text.h"
#include "engine/game_state.h"

namespace trumbello::expert {
namespace {

TableShape ShapeOf(const GameState& state) {
    TableShape shape{state.Partners(), 0};
    for (int s = 1; s <= kPlayerSeats; ++s) {
        if (IsNilBid(state.Tally[s].Bid))
            shape.NilSeats |= static_cast<std::uint8_t>(1 << SearchSeat(s));
    }
    return shape;
}

}  // namespace

Card ExpertPlayer::ChooseCard(const GameState& state, int seat, const std::atomic<bool>* stop) {
    // Observing comes before the voids are read, so that what the table shows now already narrows
    // the deals sampled for this card.
    memory_.Observe(state, seat);
    const auto knowledge = KnowledgeOf(state, seat, memory_.Voids(seat));
    if (!knowledge) {
        // Reset so that LastPlayouts does not report the count of an earlier decision.
        lastPlayouts_ = 0;
        return kNoCard;
    }
    const HandValue value(state.Rules, BidsOf(state));
    const CardChoice choice = SearchCard(*knowledge, value, ShapeOf(state), settings_.Playouts,
                                         DecisionSeed(state, seat, settings_.Seed), stop);
    // Kept for LastPlayouts; a forced card leaves 0 here as well.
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
