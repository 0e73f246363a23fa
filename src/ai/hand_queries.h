#pragma once

#include "engine/game_state.h"

namespace trumbello {

// Questions about the hand of the acting seat (`CurrentSeat`). Hands are kept
// in display order (diamonds, clubs, hearts, spades, each ascending), so the
// lowest slot holding a suit holds its lowest card and the highest slot its
// highest. Empty slots (0 or -1) hold no suit.

// The 13 slots of the acting seat's hand.
inline const HandArray& ActingHand(const GameState& state) {
    return state.Hands[state.CurrentSeat];
}

// Whether the card is above 0 and lies in one of the slots.
bool HoldsCard(const GameState& state, Card card);

// Whether a held card has this rank (1 deuce .. 13 ace, 14 and 15 the jokers) and suit.
bool HoldsRankInSuit(const GameState& state, int rank, Suit suit);

int CountInHand(const GameState& state, Suit suit);

// Whether no club, diamond or heart is held (an empty hand too).
bool OnlySpadesLeft(const GameState& state);

// The lowest held card of the suit, -1 if none.
Card LowestOfSuit(const GameState& state, Suit suit);

// The highest held card of the suit; if the suit is not held, the lowest
// spade; -1 if neither.
Card HighestOfSuitOrTrump(const GameState& state, Suit suit);

// The card in the lowest slot that may be played now, 0 if none.
Card FirstLegalCard(const GameState& state);

// The card in the highest slot that may be played now, 0 if none.
Card LastLegalCard(const GameState& state);

}  // namespace trumbello
