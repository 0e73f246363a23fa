#pragma once

#include "engine/cards.h"

namespace trumbello {

struct GameState;
struct Table;

// Whether the seat to act leads the trick: no card is on the table yet.
bool LeadsTrick(const GameState& state);

// Whether `CurrentSeat` may play a card now, and if not, which rule forbids it.
enum class CardLegality { Legal, NoCard, MustFollowSuit, SpadesNotBroken };

// The rules of play for the card: follow suit when possible, no spade lead
// before spades are broken unless only spades are held.
CardLegality LegalityOf(const GameState& state, Card card);

// Whether `CurrentSeat` may play the card now (LegalityOf says Legal).
bool IsLegalCard(const GameState& state, Card card);

// The slots of `CurrentSeat`'s hand whose card IsLegalCard accepts, as bits
// 0..12, from one reading of the hand.
unsigned LegalSlots(const GameState& state);

// The seat whose trick card is best so far (the winner of a complete trick), 0 if none.
int TrickWinnerSoFar(const GameState& state);

// Records `card` as played by `seat` on the host: trick slot, hand slot(s)
// emptied, lead count, "MOVE" to every human, NextSeat, TurnDone.
void RecordPlayedCard(Table& table, int seat, Card card);

// A "MYMOVE" at the host: played only during trick play, from the seat to act,
// and only a card that seat holds and may play. Returns whether played.
bool HandleClientMove(Table& table, int seat, Card card);

// Settles a complete trick on the host (winner, caught, "ANI", blink, sweep).
void EndTrick(Table& table);

// The local player's AutoPlay step: plays the first legal card of seat 1's hand.
void PlayFirstLegalCard(Table& table);

// The local player plays the card in `slot` (a double-click or "Play"); does
// nothing unless it is the local turn and the card is legal. Returns whether played.
bool PlayLocalCard(Table& table, int slot);

// Switches AutoPlay on (and plays at once) or off, as its button does.
void SetAutoPlay(Table& table, bool on);

}  // namespace trumbello
