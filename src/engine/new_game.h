#pragma once

namespace trumbello {

struct Table;

// Clears the tallies, the histories and the hand state of a finished game and
// deals its first hand, which seat 1 starts. The seats stay as they are.
void NewGame(Table& table);

}  // namespace trumbello
