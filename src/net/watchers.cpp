/*
 * Tells the humans at the table who is watching, or that the list of watchers is off.
 */
#include "net/watchers.h"

#include "engine/packets.h"
#include "engine/table.h"

namespace trumbello {

void SendWatchers(Table& table, bool on) {
    if (!on) {
        StartPacket(table, "WATCHOFF");
        BroadcastToHumans(table);
        return;
    }
    StartPacket(table, "WATCHON");
    // With four player seats, seat 5 fills slot 0; a skipped seat still keeps its slot number.
    for (int seat = kPlayerSeats + 1; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = table.State.Seats[seat];
        if (info.Kind == kHuman) SetSlot(table, seat - kPlayerSeats - 1, info.Name);
    }
    BroadcastToHumans(table);
}

}  // namespace trumbello
