#pragma once

#include <string_view>

namespace trumbello {

struct GameState;
struct Table;

// A person who has just joined spectator seat `seat` during a game under the
// name of a player who left a seat a computer player still holds is to be
// offered that seat back; the seat forgets the name, so the offer is made once.
void NoteReturningPlayer(GameState& state, int seat);

// Whether an offer waits to be made.
bool SeatOffersPending(const GameState& state);

// Asks the host about each offer noted: "NAME is back. Give NAME the seat
// again?". Yes moves the person in as the host's seat buttons would, if the
// seat is still a computer player's and the person still watches. Asked
// outside the handling of packets, as the question may wait for the user.
// Returns whether somebody took a seat (the game then hands out the turn again).
bool OfferSeatsBack(Table& table);

}  // namespace trumbello
