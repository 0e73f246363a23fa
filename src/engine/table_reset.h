#pragma once

namespace trumbello {

struct GameState;

// The game-state part of resetting the table when hosting starts or ends or a
// connection to a host begins or ends: no game, no table, no seats, empty
// hands, tallies and score histories. What belongs to the program rather than
// to one table stays: the table port, the house rules, hiding hands from
// spectators and the card back.
void ResetTableState(GameState& state);

}  // namespace trumbello
