#pragma once

#include "ai/solver/position.h"
#include "engine/game_state.h"

namespace trumbello::solver {

// The engine's own game state holding the search state's position: hands,
// trick, leader, seat to play and spades broken.
GameState EngineState(const SearchState& state);

// Minimax over every legal card by the engine's rules (IsLegalCard,
// TrickWinnerSoFar, spades broken by a spade in a finished trick), no
// pruning: the tricks of the `counted` table seats (bit s for seat s) from
// here, the `maximizers` playing for many and the rest for few.
int BruteForceTricks(GameState& state, unsigned counted, unsigned maximizers);

}  // namespace trumbello::solver
