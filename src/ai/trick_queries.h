#pragma once

#include "engine/cards.h"

namespace trumbello {

struct GameState;

// Questions about the trick on the table, asked for the acting seat. Trick
// slots holding 0 or -1 have not been played to; they have no suit and rank 0.

// The suit of the leader's trick card; Suit::None while nothing is led.
Suit LedSuit(const GameState& state);

// Whether the card beats or equals every card in the trick so far. Ties
// count, so a played card that is best so far "would win".
bool CardWouldWin(const GameState& state, Card card);

// Whether exactly three trick slots hold a card.
bool IsLastToPlay(const GameState& state);

// The highest rank among the trick cards of the suit, 0 if none.
int HighestRankInTrick(const GameState& state, Suit suit);

// How many tricks of this hand were led in the suit (the running trick
// included once its leader has played); 0 for Suit::None.
int TimesLed(const GameState& state, Suit suit);

}  // namespace trumbello
