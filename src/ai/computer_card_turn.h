#pragma once

#include "engine/cards.h"

namespace trumbello {

struct GameState;
struct Table;

// What every computer card turn begins with: the turn's header lines are traced.
void BeginComputerCardTurn(GameState& state);

// Plays the chosen card for the acting seat: its hand slot empties, it becomes
// the seat's trick card, "MOVE" goes out, the turn moves on and TurnDone is set.
void CommitComputerCard(Table& table, Card card);

}  // namespace trumbello
