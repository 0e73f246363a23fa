#pragma once

namespace trumbello {

struct Table;

// The local player's open decision made by the computer player's logic and
// carried out through the same steps as the player's own clicks: the bid
// panel's bid, the pass button with the chosen cards (and its "OK" for the
// cards received), the played card. The computer decides on a copy of the
// table, so nothing of its own bookkeeping reaches the real one. Returns
// whether it acted; false while no decision of the local seat is open.
bool AutoPlayLocalSeat(Table& table);

}  // namespace trumbello
