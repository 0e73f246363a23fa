/*
 * Turns the results of a hand into packets for the human seats, and passes the hand summary to the
 * table's own view as well. Broadcasts are built only when somebody hears them. `SendScoreUpdate`
 * reads the tallies and `ScoreLine` as they stand, so the moment of the call decides what
 * receivers see: right after a bag penalty it carries the penalty line, not the hand line.
 */
#include "engine/score_packets.h"

#include "engine/packets.h"
#include "engine/scoring.h"
#include "engine/table.h"

namespace trumbello {
namespace {

std::string BagsText(int bags) {
    return std::to_string(bags) + " Bags";
}

// Target 0 means every connected human; another value is taken as a connection number, not a seat.
void SendToTarget(Table& table, int target) {
    if (target == 0) {
        BroadcastToHumans(table);
    } else {
        SendToConnection(table, target);
    }
}

// Slots 0..3 the bids and 4..7 the tricks of seats 1..4; then with partners
// Blue's and Red's points and bag penalties, without partners every seat's points.
void BroadcastHandSummary(Table& table) {
    const GameState& state = table.State;
    StartPacket(table, "AFTER");
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        SetSlot(table, seat - 1, state.Tally[seat].Bid);
        SetSlot(table, seat + 3, state.Tally[seat].Caught);
    }
    if (state.Partners()) {
        SetSlot(table, 8, state.HandPoints[1]);
        SetSlot(table, 9, state.HandPoints[3]);
        // The penalty is stored negated, so 100 points go out as -100, and 0 means that none
        // struck.
        SetSlot(table, 10, state.Tally[1].BagPenalty);
        SetSlot(table, 11, state.Tally[3].BagPenalty);
    } else {
        for (int seat = 1; seat <= kPlayerSeats; ++seat) {
            SetSlot(table, seat + 7, state.HandPoints[seat]);
        }
    }
    BroadcastToHumans(table);
}

}  // namespace

// Slots 0..4 carry Red (seat 3 with partners, seat 2 without) and Blue (seat 1);
// without partners slots 5..8 add seats 3 and 4.
void SendScoreUpdate(Table& table, int target) {
    const GameState& state = table.State;
    const auto& tally = state.Tally;
    const int red = state.Partners() ? 3 : 2;
    // Only the broadcast can be skipped: a single target gets its packet whatever the seats hold.
    if (target == 0 && !AnyoneHears(table)) return;
    StartPacket(table, "SCOREUPDATE");
    SetSlot(table, 0, tally[red].Score);
    SetSlot(table, 1, tally[1].Score);
    SetSlot(table, 2, state.ScoreLine);
    SetSlot(table, 3, BagsText(tally[red].Bags));
    SetSlot(table, 4, BagsText(tally[1].Bags));
    if (!state.Partners()) {
        SetSlot(table, 5, tally[3].Score);
        SetSlot(table, 6, tally[4].Score);
        SetSlot(table, 7, BagsText(tally[3].Bags));
        SetSlot(table, 8, BagsText(tally[4].Bags));
    }
    SendToTarget(table, target);
}

void SendHandSummary(Table& table) {
    if (AnyoneHears(table)) BroadcastHandSummary(table);
    // The view is told even when no packet goes out, so a table without connections still shows
    // the report.
    table.View.ShowHandReport(table.State.Partners());
}

void SendWinner(Table& table, GameResult result) {
    if (!AnyoneHears(table)) return;
    StartPacket(table, "THEWINNER");
    // The result travels as its enum number, so renumbering `GameResult` would change the packet.
    SetSlot(table, 0, static_cast<int>(result));
    BroadcastToHumans(table);
}

}  // namespace trumbello
