#pragma once

namespace trumbello {

struct Table;

// "MYHAND" with the hand of its watched seat to one human spectator (seat > 0)
// or to every human seat 5..20 (seat 0); nothing while hands are hidden.
void SendViewedHands(Table& table, int seat);

// "MYHAND" with "-1" in all 13 slots to every human spectator: each then
// sees 13 card backs.
void BlankSpectatorHands(Table& table);

}  // namespace trumbello
