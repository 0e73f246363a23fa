#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// Appends `line` with its line end to the score history of the game in play
// (partnership or individual), keeps it as `ScoreLine` and tells the view.
void AddHistoryLine(Table& table, std::string_view line);

}  // namespace trumbello
