#pragma once

#include "engine/game_result.h"

namespace trumbello {

struct Table;

// "THEWINNER" with the game's result in slot 0, to every human.
void SendWinner(Table& table, GameResult result);

}  // namespace trumbello
