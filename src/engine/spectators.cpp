#include "engine/spectators.h"

#include "engine/packets.h"
#include "engine/table.h"

namespace trumbello {
namespace {

void SendViewedHand(Table& table, int seat) {
    const GameState& state = table.State;
    const int watched = state.Seats[seat].WatchedSeat;
    if (watched < 1 || watched > kPlayerSeats) return;
    StartPacket(table, "MYHAND");
    for (int slot = 0; slot < kHandSize; ++slot) SetSlot(table, slot, state.Hands[watched][slot]);
    SendToHumanSeat(table, seat);
}

}  // namespace

void BlankSpectatorHands(Table& table) {
    for (int spectator = kPlayerSeats + 1; spectator <= kMaxSeats; ++spectator) {
        if (table.State.Seats[spectator].Kind != kHuman) continue;
        StartPacket(table, "MYHAND");
        for (int slot = 0; slot < kHandSize; ++slot) SetSlot(table, slot, kGoneCard);
        SendToHumanSeat(table, spectator);
    }
}

void SendViewedHands(Table& table, int seat) {
    if (table.State.HideFromSpectators) return;
    if (seat > 0) {
        if (table.State.Seats[seat].Kind == kHuman) SendViewedHand(table, seat);
        return;
    }
    for (int spectator = kPlayerSeats + 1; spectator <= kMaxSeats; ++spectator) {
        if (table.State.Seats[spectator].Kind == kHuman) SendViewedHand(table, spectator);
    }
}

}  // namespace trumbello
