#pragma once

#include "engine/cards.h"

namespace trumbello {

struct GameState;

// Cards the computer players choose from, for the acting seat. Each returns a
// card number, 0 when there is nothing to choose.

// The lowest card of the led suit that outranks every led-suit card in the
// trick; else the lowest card of the led suit; 0 if the led suit is not held.
// `suit` is the led suit the caller passes.
Card JustOverCard(const GameState& state, Suit suit);

// The card a nil bidder plays to stay under the trick: the highest card of the
// led suit below the best one in the trick, else the lowest of the led suit.
// A "NIL" bidder (not "Blind Nil") void in `suit` discards high or plays the
// highest spade under the best spade in the trick.
Card JustUnderCard(const GameState& state, Suit suit);

// The lowest-ranked legal non-spade (ties go to the higher slot: a heart before
// a club before a diamond); with only spades held, the lowest spade.
Card LowestDiscard(const GameState& state);

// The highest-ranked non-spade, legal or not (ties go to the higher slot); a
// high spade instead of a six or lower while the partner bid nil. With only
// spades held: the highest spade once the team's bid is made, else the lowest,
// and no card while the partner's nil is covered and the bid is made.
Card HighDiscard(const GameState& state);

}  // namespace trumbello
