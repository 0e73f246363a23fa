#include "policy_computer.h"

#include <vector>

#include "engine/bid_options.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello::sim {

std::string PolicyComputer::Bid(Table& table) {
    if (bids_ == Policy::Computer) return computer_.Bid(table);
    const auto offered = BidOptionsFor(table.State, table.State.CurrentSeat).Offered();
    return offered[static_cast<std::size_t>(
        table.Rng.Between(0, static_cast<int>(offered.size()) - 1))];
}

void PolicyComputer::PlayCard(Table& table) {
    if (cards_ == Policy::Computer) {
        computer_.PlayCard(table);
        return;
    }
    GameState& state = table.State;
    const int seat = state.CurrentSeat;
    state.LocalLeads = state.TrickLeader == seat;
    std::vector<Card> legal;
    for (const Card card : state.Hands[seat]) {
        if (IsLegalCard(state, card) == 1) legal.push_back(card);
    }
    const int pick = table.Rng.Between(0, static_cast<int>(legal.size()) - 1);
    RecordPlayedCard(table, seat, legal[static_cast<std::size_t>(pick)]);
}

}  // namespace trumbello::sim
