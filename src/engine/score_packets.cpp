/*
 * Reads the tallies of the game state, packs them into score messages and passes these to the
 * sending functions. The state is only read, so a caller puts the new scores, bags and `ScoreLine`
 * in place before it sends. A broadcast ends before its packet is built when AnyoneHears says no,
 * while the hand report goes to the local view in either case.
 */
#include "engine/score_packets.h"

#include "engine/packets.h"
#include "engine/scoring.h"
#include "engine/table.h"
#include "protocol/score_messages.h"

namespace trumbello {
namespace {

void SendToTarget(Table& table, int target, const GamePacket& packet) {
    if (target == 0) {
        BroadcastToHumans(table, packet);
    } else {
        SendToConnection(table, target, packet);
    }
}

// The bids and tricks of seats 1..4; then with partners Blue's and Red's
// points and bag penalties, without partners every seat's points.
void BroadcastHandSummary(Table& table) {
    const GameState& state = table.State;
    protocol::HandSummary summary;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        // Seats count from 1 and the packet's arrays from 0, so seat 4 fills slot 3.
        summary.Bids[static_cast<std::size_t>(seat - 1)] = state.Tally[seat].Bid;
        summary.Caught[static_cast<std::size_t>(seat - 1)] = state.Tally[seat].Caught;
    }
    if (state.Partners()) {
        summary.Figures = {state.HandPoints[1], state.HandPoints[3], state.Tally[1].BagPenalty,
                           state.Tally[3].BagPenalty};
    } else {
        for (int seat = 1; seat <= kPlayerSeats; ++seat)
            summary.Figures[static_cast<std::size_t>(seat - 1)] = state.HandPoints[seat];
    }
    BroadcastToHumans(table, protocol::Encode(summary));
}

}  // namespace

// Red (seat 3 with partners, seat 2 without) and Blue (seat 1); without
// partners seats 3 and 4 follow.
void SendScoreUpdate(Table& table, int target) {
    const GameState& state = table.State;
    const auto& tally = state.Tally;
    // Only the broadcast asks this; a single connection is sent its packet regardless.
    if (target == 0 && !AnyoneHears(table)) return;
    const int red = state.Partners() ? 3 : 2;
    // Sides are told apart by position alone: seats 3, 1 with partners and 2, 1, 3, 4 without, so
    // the order must stay.
    protocol::ScoreUpdate update{
        {{tally[red].Score, tally[red].Bags}, {tally[1].Score, tally[1].Bags}}, state.ScoreLine};
    if (!state.Partners()) {
        update.Sides.push_back({tally[3].Score, tally[3].Bags});
        update.Sides.push_back({tally[4].Score, tally[4].Bags});
    }
    SendToTarget(table, target, protocol::Encode(update));
}

void SendHandSummary(Table& table) {
    if (AnyoneHears(table)) BroadcastHandSummary(table);
    table.View.ShowHandReport(table.State.Partners());
}

void SendWinner(Table& table, GameResult result) {
    if (!AnyoneHears(table)) return;
    BroadcastToHumans(table, protocol::Encode(protocol::Winner{static_cast<int>(result)}));
}

}  // namespace trumbello
