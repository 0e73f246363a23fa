/*
 * Sends human spectators the hand of the seat each one watches, or a hand of gone cards in its
 * place. Both go out as the same WatchedHand message.
 */
#include "engine/spectators.h"

#include "engine/packets.h"
#include "engine/table.h"
#include "protocol/hand_messages.h"

namespace trumbello {
namespace {

void SendViewedHand(Table& table, int seat) {
    const GameState& state = table.State;
    const int watched = state.Seats[seat].WatchedSeat;
    // A watched seat outside 1..4 names no player's hand, so it is refused before it serves as an
    // index.
    if (watched < 1 || watched > kPlayerSeats || !SeatHears(table, seat)) return;
    SendToHumanSeat(table, seat, protocol::Encode(protocol::WatchedHand{state.Hands[watched]}));
}

}  // namespace

void BlankSpectatorHands(Table& table) {
    for (int spectator = kPlayerSeats + 1; spectator <= kMaxSeats; ++spectator) {
        if (!SeatHears(table, spectator)) continue;
        protocol::WatchedHand hidden;
        hidden.Cards.fill(kGoneCard);
        SendToHumanSeat(table, spectator, protocol::Encode(hidden));
    }
}

void SendViewedHands(Table& table, int seat) {
    // Hidden hands stop the single send as well as the round to all spectators.
    if (table.State.HideFromSpectators) return;
    if (seat > 0) {
        SendViewedHand(table, seat);
        return;
    }
    if (!AnyoneHears(table)) return;
    for (int spectator = kPlayerSeats + 1; spectator <= kMaxSeats; ++spectator) {
        SendViewedHand(table, spectator);
    }
}

}  // namespace trumbello
