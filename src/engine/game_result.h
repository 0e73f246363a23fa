#pragma once

namespace trumbello {

// How a hand's scoring leaves the game; the numbers are those "THEWINNER"
// carries (GoesOn is never sent).
enum class GameResult { GoesOn = 0, BlueWins = 1, RedWins = 2, Tie = 3, IndividualOver = 4 };

}  // namespace trumbello
