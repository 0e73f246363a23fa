#pragma once

namespace trumbello {

struct Table;

// "THEWINNER" with the game's result in slot 0, to every human.
void SendWinner(Table& table, int result);

}  // namespace trumbello
