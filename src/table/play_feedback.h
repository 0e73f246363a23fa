#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/cards.h"

namespace trumbello {

struct GameState;

// What the table tells the player about the game in words, translated: card
// names for screen readers, why a card or a pass is refused, and whose turn
// it is.
struct PlayFeedback {
    Q_DECLARE_TR_FUNCTIONS(PlayFeedback)
};

// "queen of hearts", "10 of clubs", "little joker"; empty for anything but a card face.
QString CardName(Card card);

// Why the local player may not play the card in hand slot `slot` now: "Follow
// suit: you hold a heart" or "Spades have not been broken". Empty when the card
// may be played, and when it is not the local player's turn to play at all.
QString CardRefusal(const GameState& state, int slot);

// Why `chosen` cards cannot be passed ("Choose 3 cards to pass"); empty when
// they are as many as the house rules ask.
QString PassRefusal(const GameState& state, int chosen);

// The seat (1..4) whose turn it is to bid, pass or play while a hand is in
// progress at the table; 0 when nobody's turn is running.
int TurnSeat(const GameState& state);

}  // namespace trumbello
