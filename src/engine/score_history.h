#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/game_result.h"

namespace trumbello {

struct GameState;
struct Table;

// Appends `line` with its line end to the score history of the game in play
// (partnership or individual), keeps it as `ScoreLine` and tells the view.
void AddHistoryLine(Table& table, std::string_view line);

// The last steps of scoring a hand for the seats that keep scores (1 and 3
// with partners, every seat without): the hand points join the scores, the
// table shows scores and bags, the hand line and the totals go on the sheet,
// the hand stops, and `result` (computed on the new scores) may end the game.
using GameResultRule = GameResult (*)(const GameState&);
void CloseHandScoring(Table& table, std::span<const int> seats, const std::string& handLine,
                      GameResultRule result);

}  // namespace trumbello
