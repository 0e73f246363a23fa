#include "engine/turn_packet.h"

#include <string>

#include "engine/packets.h"
#include "engine/table.h"

namespace trumbello {
namespace {

void FillCardBacks(Table& table) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        SetSlot(table, seat, table.State.CardBackImage);
}

void FillTrickTurn(Table& table) {
    const GameState& state = table.State;
    SetSlot(table, 7, "0");
    for (int seat = 1; seat <= kPlayerSeats; ++seat) SetSlot(table, seat, state.TrickCards[seat]);
    SetSlot(table, 5, state.SpadesBroken);
    SetSlot(table, 6, state.TrickLeader);
    SetSlot(table, 8, state.FirstTrick);
    SetSlot(table, 9, "0");
}

void FillPassingTurn(Table& table) {
    SetSlot(table, 7, "-2");
    FillCardBacks(table);
}

void FillBiddingTurn(Table& table) {
    const GameState& state = table.State;
    SetSlot(table, 7, "-1");
    FillCardBacks(table);
    SetSlot(table, 5, "0");
    SetSlot(table, 6, "0");
    SetSlot(table, 8, "1");
    const bool minimum = state.Partners() && state.Rules.MinimumTeamBidOn == 1;
    SetSlot(table, 9, minimum ? state.NeededBid : 0);
    for (int flag = 1; flag <= 4; ++flag) SetSlot(table, 9 + flag, state.BidPermissions[flag]);
    table.Packet.Text = std::to_string(state.BidPermissions[5]);
}

}  // namespace

void BuildTurnPacket(Table& table) {
    const GameState& state = table.State;
    StartPacket(table, "TURN");
    SetSlot(table, 0, state.CurrentSeat);
    if (state.Stage.InPlay()) {
        FillTrickTurn(table);
    } else if (state.Stage.IsPassing() && state.Rules.PassingOn == 1) {
        FillPassingTurn(table);
    } else {
        FillBiddingTurn(table);
    }
}

}  // namespace trumbello
