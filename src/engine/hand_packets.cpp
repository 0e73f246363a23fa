/*
 * Deals out the hands by packet, giving each listening human in seats 2..4 only that seat's own
 * cards.
 */
#include "engine/hand_packets.h"

#include <string>

#include "engine/packets.h"
#include "engine/table.h"

namespace trumbello {

void SendHands(Table& table, std::string_view marker) {
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        if (!SeatHears(table, seat)) continue;
        StartPacket(table, "HERE");
        SetSlot(table, 0, std::string(marker));
        for (int slot = 0; slot < kHandSize; ++slot) {
            // Shifted by one, as slot 0 holds the marker.
            SetSlot(table, slot + 1, table.State.Hands[seat][slot]);
        }
        SendToHumanSeat(table, seat);
    }
}

}  // namespace trumbello
