#pragma once

namespace trumbello {

struct GameState;

// Hand-strength measures of the acting seat's hand, read by the computer's bid.

// Side-suit (non-spade) honours: each king or ace 1, each jack or queen 1/5,
// the sum rounded down.
int SideSuitTricks(const GameState& state);

// Clubs, diamonds and hearts held fewer than three times, less one for each
// of them held as a singleton king.
int ShortSuitCount(const GameState& state);

// Spade honours: ace 10, king 7, queen 4, jack 2, ten 1; jokers nothing.
int SpadePoints(const GameState& state);

}  // namespace trumbello
