#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// The host's "Seat North" (seat 2), "Seat West" (3) and "Seat East" (4): every
// spectator named `name` (without regard to case) is marked for `seat`, and a
// human one takes the seat when a computer player holds it. Anything else
// (a player's name, an empty name, a seat a human holds, a seat outside
// 2..4) changes no seat.
void SeatSpectator(Table& table, int seat, std::string_view name);

// Spectator seat `spectator` takes player seat `seat` from its computer
// player during a game, with its hand, bid and tricks as they stand: the
// person gets "RESET", "YOUJOIN", "BIDS" and its new hand ("HERE"), the
// table the chat line, the spectators, the who list and the names; the
// driver's next pass hands out the current turn again. The spectator seat
// is left empty.
void MoveSpectatorIntoSeat(Table& table, int spectator, int seat);

}  // namespace trumbello
