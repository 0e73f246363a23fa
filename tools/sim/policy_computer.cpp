/*
 * Acts for whichever seat the table says is to move, handing the table to one of three players:
 * the classic one, the Expert with rollouts or the Expert that solves. Seats of the same kind
 * share one player object. Random bids and cards bypass these players and draw on the table's own
 * generator. A judged card is played between two calls to the loss judge, and Expert cards are
 * timed on the way.
 */
#include "policy_computer.h"

#include <bit>
#include <ctime>
#include <vector>

#include "engine/bid_options.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello::sim {
namespace {

expert::ExpertSettings SettingsOf(const SimOptions& options, CardSearch search,
                                  std::uint64_t seed) {
    return {.Playouts = options.ExpertPlayouts,
            .Search = search,
            .SolverTricks = options.SolverTricks,
            .SolverDeals = options.SolverDeals,
            .Seed = seed};
}

}  // namespace

PolicyComputer::PolicyComputer(const SimOptions& options, std::uint64_t seed)
    : bids_(options.BidPolicy),
      cards_(options.PlayPolicy),
      kinds_(options.Computers),
      searches_(options.ExpertSearch),
      expert_(SettingsOf(options, CardSearch::Rollout, seed)),
      solverExpert_(SettingsOf(options, CardSearch::Solver, seed)),
      loss_(options.PlayLossTricks) {}

Player PolicyComputer::PlayerOf(int seat) const {
    const auto s = static_cast<std::size_t>(seat - 1);
    if (kinds_[s] == ComputerKind::Classic) return Player::Classic;
    return searches_[s] == CardSearch::Solver ? Player::SolverExpert : Player::Expert;
}

ComputerPlayer& PolicyComputer::Of(const Table& table) {
    const int seat = table.State.CurrentSeat;
    if (seat < 1 || seat > kPlayerSeats) return computer_;
    switch (PlayerOf(seat)) {
        case Player::Expert:
            return expert_;
        case Player::SolverExpert:
            return solverExpert_;
        case Player::Classic:
            break;
    }
    return computer_;
}

std::string PolicyComputer::Bid(Table& table) {
    if (bids_ == Policy::Computer) return Of(table).Bid(table);
    const BidOptions options = BidOptionsFor(table.State, table.State.CurrentSeat);
    int count = 0;
    options.ForEachOffered([&count](std::string_view) { ++count; });
    // The first walk only counts the offers, and the second stops at the picked one. With 3 offers
    // and a pick of 2, two are skipped and the third is taken; after that pick is negative and
    // matches no more.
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
    // Read before the card is played, because the seat to play may have moved on by the time After
    // needs it.
    const int seat = table.State.CurrentSeat;
    // Asked once, ahead of the play, so that Before and After are either both called or both
    // skipped.
    const bool judged = loss_.Judges(table.State);
    if (judged) loss_.Before(table.State);
    if (cards_ == Policy::Computer)
        PlayComputerCard(table);
    else
        PlayRandomCard(table);
    if (judged) loss_.After(table.State, seat, PlayerOf(seat));
}

void PolicyComputer::PlayComputerCard(Table& table) {
    ComputerPlayer& computer = Of(table);
    if (&computer == &computer_) {
        computer.PlayCard(table);
        return;
    }
    // Of returns one of the two Experts when it does not return computer_, which is what makes
    // this cast valid.
    auto& expert = static_cast<ExpertComputer&>(computer);
    // Processor time: what one decision costs one core, however busy the machine.
    const std::clock_t start = std::clock();
    expert.PlayCard(table);
    const double spent = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (expert.Player().LastPlayouts() == 0) return;  // a single legal card
    Decisions& decisions = &expert == &solverExpert_ ? solverDecisions_ : rolloutDecisions_;
    decisions.Milliseconds.push_back(spent);
    decisions.Playouts.push_back(expert.Player().LastPlayouts());
}

void PolicyComputer::PlayRandomCard(Table& table) {
    GameState& state = table.State;
    const int seat = state.CurrentSeat;
    // The legal cards in slot order; the pick counts through them.
    unsigned legal = LegalSlots(state);
    int pick = table.Rng.Between(0, std::popcount(legal) - 1);
    // Each step clears the lowest set bit. With slots 1, 2 and 4 legal (binary 10110) and a pick
    // of 1, slot 1 is cleared and the lowest bit left is slot 2, the card played.
    for (; pick > 0; --pick) legal &= legal - 1;
    RecordPlayedCard(table, seat,
                     state.Hands[seat][static_cast<std::size_t>(std::countr_zero(legal))]);
}

}  // namespace trumbello::sim
