#pragma once

namespace trumbello {

struct GameState;

// The local seat's decision the table waits for, at a host (its own seat) and
// at a joined player's table alike. A joined player's decision is open from
// the host's turn until the player's answer goes out.

// A player seat of a table joined over the network.
bool ClientSeated(const GameState& state);
// The bid panel is the local seat's to answer.
bool BidOpen(const GameState& state);
// The local seat is to choose the cards to pass.
bool PassOpen(const GameState& state);
// The local seat is to play a card to the trick.
bool CardOpen(const GameState& state);

}  // namespace trumbello
