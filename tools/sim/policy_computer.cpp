/*
 * Decides bids, passes and cards for whichever seat is current in the table's state. Under the
 * computer policy a decision goes to the classic or the Expert player, by the kind set for that
 * seat; under the random policy it is drawn from the legal choices with the table's own random
 * numbers. Card decisions by the Expert are also timed, and the two result lists grow together,
 * one entry each per decision.
 */
#include "policy_computer.h"

#include <bit>
#include <ctime>
#include <vector>

#include "engine/bid_options.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello::sim {

PolicyComputer::PolicyComputer(Policy bids, Policy cards, const SeatKinds& kinds,
                               int expertPlayouts, std::uint64_t seed)
    : bids_(bids),
      cards_(cards),
      kinds_(kinds),
      expert_(expert::ExpertSettings{.Playouts = expertPlayouts, .Seed = seed}) {}

// Kinds are stored from index 0, so seat 1 reads entry 0. A current seat outside 1..4 falls to the
// classic player instead of reading past the array.
ComputerPlayer& PolicyComputer::Of(const Table& table) {
    const int seat = table.State.CurrentSeat;
    const bool expert = seat >= 1 && seat <= kPlayerSeats &&
                        kinds_[static_cast<std::size_t>(seat - 1)] == ComputerKind::Expert;
    return expert ? static_cast<ComputerPlayer&>(expert_) : computer_;
}

std::string PolicyComputer::Bid(Table& table) {
    if (bids_ == Policy::Computer) return Of(table).Bid(table);
    const BidOptions options = BidOptionsFor(table.State, table.State.CurrentSeat);
    int count = 0;
    // The offers can only be visited, not indexed, so one round counts them and a second finds the
    // drawn one. A pick of 2 is counted down 2, 1, 0 and takes the third offer; after that it is
    // negative and matches no more.
    options.ForEachOffered([&count](std::string_view) { ++count; });
    int pick = table.Rng.Between(0, count - 1);
    std::string bid;
    options.ForEachOffered([&](std::string_view offered) {
        if (pick-- == 0) bid = offered;
    });
    return bid;
}

void PolicyComputer::Pass(Table& table) {
    Of(table).Pass(table);
}

void PolicyComputer::PlayCard(Table& table) {
    if (cards_ == Policy::Computer) {
        ComputerPlayer& computer = Of(table);
        if (&computer != &expert_) {
            computer.PlayCard(table);
            return;
        }
        // Processor time: what one decision costs one core, however busy the machine.
        const std::clock_t start = std::clock();
        expert_.PlayCard(table);
        const double spent = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // Leaving forced cards out keeps their near-zero times from pulling the medians down.
        if (expert_.Player().LastPlayouts() == 0) return;  // a single legal card
        expertMs_.push_back(spent);
        expertPlayouts_.push_back(expert_.Player().LastPlayouts());
        return;
    }
    GameState& state = table.State;
    const int seat = state.CurrentSeat;
    state.LocalLeads = state.TrickLeader == seat;
    // The legal cards in slot order; the pick counts through them.
    unsigned legal = LegalSlots(state);
    int pick = table.Rng.Between(0, std::popcount(legal) - 1);
    // Each step clears the lowest set bit. With legal slots 1, 2 and 4 (binary 10110) and a pick
    // of 1, slot 1 is dropped and the lowest bit left is slot 2, which is played.
    for (; pick > 0; --pick) legal &= legal - 1;
    RecordPlayedCard(table, seat,
                     state.Hands[seat][static_cast<std::size_t>(std::countr_zero(legal))]);
}

}  // namespace trumbello::sim
