/*
 * Lets the Expert's decision be worked out before the table asks for it. DecisionDue names the
 * computer seat and the kind of decision, ThinkAhead computes it without committing anything, and
 * TableComputer uses a prepared result only while kind, seat and position key still match the
 * table. Otherwise the Expert decides on the spot; the Classic kind bypasses all of this.
 */
#include "ai/expert/table_computer.h"

#include <algorithm>

#include "ai/computer_card_turn.h"
#include "ai/expert/seat_knowledge.h"
#include "engine/driver.h"
#include "engine/passing.h"
#include "engine/table.h"

namespace trumbello {
namespace {

// The driver's decision for the seat, unless the seat has made it already (its
// cards passed, its bid made or copied from a partner's team bid): then the
// next pass ends the phase instead of asking.
std::optional<TurnDecision> KindDue(const GameState& state, int seat) {
    const auto due = TurnDue(state);
    // A seat's passed cards lie in its partner's ReceivedCards from index 1, so a filled first
    // slot means this seat has passed.
    if (due == TurnDecision::Pass && state.ReceivedCards[state.Partner(seat)][1] != 0)
        return std::nullopt;
    if (due == TurnDecision::Bid && !state.Tally[seat].Bid.empty()) return std::nullopt;
    return due;
}

}  // namespace

std::optional<DueDecision> DecisionDue(const GameState& state) {
    const int seat = state.CurrentSeat;
    if (!state.Hosting || state.RunState != RunState::Running || !state.TurnDone)
        return std::nullopt;
    // The range test comes first because it guards the index into Seats; seat 1 is left out as
    // well.
    if (seat < 2 || seat > kPlayerSeats || !IsComputer(state.Seats[seat])) return std::nullopt;
    if (state.Seats[seat].Takeover) return std::nullopt;
    const auto what = KindDue(state, seat);
    if (!what) return std::nullopt;
    return DueDecision{*what, seat, PositionKey(state, seat)};
}

std::uint64_t PositionKey(const GameState& state, int seat) {
    // Base seed 0 keeps the key independent of the Expert's settings. DecisionSeed does not cover
    // the bids, so they are folded in below.
    std::uint64_t key = expert::DecisionSeed(state, seat, 0);
    for (int s = 1; s <= kPlayerSeats; ++s) {
        for (const char c : state.Tally[s].Bid)
            key = (key ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        // Mixing in the seat number closes each bid, so the same characters split differently
        // between seats feed a different sequence.
        key = (key ^ static_cast<std::uint64_t>(s)) * 0x100000001B3ULL;
    }
    return key;
}

PreparedDecision ThinkAhead(expert::ExpertPlayer& expert, const GameState& state, DueDecision due,
                            const std::atomic<bool>* stop) {
    PreparedDecision decision{due, {}, kNoCard, {}};
    switch (due.What) {
        case DueDecision::Kind::Bid:
            decision.Bid = expert.ChooseBid(state, due.Seat);
            break;
        case DueDecision::Kind::Pass:
            decision.Passed = expert.ChoosePass(state, due.Seat);
            break;
        case DueDecision::Kind::Play:
            // Only the card search is given `stop`; it also updates the Expert's play memory,
            // which the other two kinds do not touch.
            decision.Played = expert.ChooseCard(state, due.Seat, stop);
            break;
    }
    return decision;
}

bool TableComputer::Prepared(const DueDecision& due) const {
    return prepared_ && prepared_->For.What == due.What && prepared_->For.Seat == due.Seat &&
           prepared_->For.Position == due.Position;
}

std::optional<PreparedDecision> TableComputer::Take(const Table& table, DueDecision::Kind what) {
    const int seat = table.State.CurrentSeat;
    const DueDecision due{what, seat, PositionKey(table.State, seat)};
    // On a mismatch the prepared decision stays stored, and the caller falls back to deciding
    // afresh.
    if (!Prepared(due)) return std::nullopt;
    auto taken = std::move(prepared_);
    // Moving from an optional leaves it engaged, so without the reset a later match could hand out
    // an emptied decision.
    prepared_.reset();
    return taken;
}

std::string TableComputer::Bid(Table& table) {
    if (kind_ == ComputerKind::Classic) return classic_.Bid(table);
    if (auto prepared = Take(table, DueDecision::Kind::Bid)) return prepared->Bid;
    return expert_.Bid(table);
}

void TableComputer::PlayCard(Table& table) {
    if (kind_ == ComputerKind::Classic) return classic_.PlayCard(table);
    if (auto prepared = Take(table, DueDecision::Kind::Play)) {
        CommitComputerCard(table, prepared->Played);
        return;
    }
    expert_.PlayCard(table);
}

void TableComputer::Pass(Table& table) {
    if (kind_ == ComputerKind::Classic) return classic_.Pass(table);
    if (auto prepared = Take(table, DueDecision::Kind::Pass)) {
        // Take has matched the prepared seat to CurrentSeat, so the cards are committed for the
        // seat they were chosen for.
        CommitPass(table, table.State.CurrentSeat, prepared->Passed);
        return;
    }
    expert_.Pass(table);
}

}  // namespace trumbello
