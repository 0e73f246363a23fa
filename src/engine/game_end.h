#pragma once

namespace trumbello {

struct GameState;
struct Table;

// The results of a game as "THEWINNER" carries them.
inline constexpr int kGameGoesOn = 0;
inline constexpr int kBlueWins = 1;
inline constexpr int kRedWins = 2;
inline constexpr int kTie = 3;
inline constexpr int kIndividualGameOver = 4;

// With partners the game ends when the scores differ and one has reached
// `TargetScore`, or when either score is below -250 (then equal scores tie).
int PartnershipResult(const GameState& state);

// Without partners the game ends when any seat has reached `TargetScore`;
// no winner is named and there is no lower limit.
int IndividualResult(const GameState& state);

// Marks the game over, shows the result (Last Trick goes off), sends
// "THEWINNER" and offers the start button for a new game.
void EndGame(Table& table, int result);

}  // namespace trumbello
