/*
 * Gives each of player seats 2 to 4 that hears the table its own cards alone, building no packet
 * for a seat that does not.
 */
#include "engine/hand_packets.h"

#include <string>

#include "engine/packets.h"
#include "engine/table.h"
#include "protocol/hand_messages.h"

namespace trumbello {

void SendHands(Table& table, bool afterExchange) {
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        if (!SeatHears(table, seat)) continue;
        const protocol::OwnHand hand{afterExchange, table.State.Hands[seat]};
        SendToHumanSeat(table, seat, protocol::Encode(hand));
    }
}

}  // namespace trumbello
