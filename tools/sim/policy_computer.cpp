#include "policy_computer.h"

#include <bit>

#include "engine/bid_options.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello::sim {

std::string PolicyComputer::Bid(Table& table) {
    if (bids_ == Policy::Computer) return computer_.Bid(table);
    const BidOptions options = BidOptionsFor(table.State, table.State.CurrentSeat);
    int count = 0;
    options.ForEachOffered([&count](std::string_view) { ++count; });
    int pick = table.Rng.Between(0, count - 1);
    std::string bid;
    options.ForEachOffered([&](std::string_view offered) {
        if (pick-- == 0) bid = offered;
    });
    return bid;
}

void PolicyComputer::PlayCard(Table& table) {
    if (cards_ == Policy::Computer) {
        computer_.PlayCard(table);
        return;
    }
    GameState& state = table.State;
    const int seat = state.CurrentSeat;
    state.LocalLeads = state.TrickLeader == seat;
    // The legal cards in slot order; the pick counts through them.
    unsigned legal = LegalSlots(state);
    int pick = table.Rng.Between(0, std::popcount(legal) - 1);
    for (; pick > 0; --pick) legal &= legal - 1;
    RecordPlayedCard(table, seat,
                     state.Hands[seat][static_cast<std::size_t>(std::countr_zero(legal))]);
}

}  // namespace trumbello::sim
