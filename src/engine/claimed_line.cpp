/*
 * Plays a given sequence of cards for all seats, testing each against the turn, the hand and the
 * rules as they stand after the card before it. ClaimOpen is a separate question that
 * PlayClaimedLine does not ask itself.
 */
#include "engine/claimed_line.h"

#include <algorithm>

#include "engine/open_decisions.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello {
namespace {

bool TrickFull(const GameState& state) {
    // Seats count from 1, so element 0 is skipped.
    return std::all_of(state.TrickCards.begin() + 1, state.TrickCards.end(),
                       [](Card card) { return card > 0; });
}

}  // namespace

bool ClaimOpen(const GameState& state) {
    if (!state.Hosting || state.RunState != RunState::Running || !CardOpen(state)) return false;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (seat != state.MySeat && !IsComputer(state.Seats[seat])) return false;
    }
    return true;
}

bool PlayClaimedLine(Table& table, std::span<const PlayedCard> line) {
    GameState& state = table.State;
    for (const PlayedCard& play : line) {
        const HandArray& hand = state.Hands[state.CurrentSeat];
        const auto held = std::find(hand.begin(), hand.end(), play.Played);
        // Cleared and gone slots hold 0 and -1, which the search could match, so such numbers are
        // refused. Cards played before a refused one stay played.
        if (play.Seat != state.CurrentSeat || play.Played <= 0 || held == hand.end() ||
            !IsLegalCard(state, play.Played))
            return false;
        if (play.Seat == state.MySeat) {
            state.LocalTurn = false;
            table.View.FlyOwnCard(static_cast<int>(held - hand.begin()), play.Played);
        }
        RecordPlayedCard(table, play.Seat, play.Played);
        if (TrickFull(state)) EndTrick(table);
    }
    return true;
}

}  // namespace trumbello
