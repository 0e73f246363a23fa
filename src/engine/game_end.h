#pragma once

#include "engine/game_result.h"

namespace trumbello {

struct GameState;
struct Table;

// With partners the game ends when the scores differ and one has reached
// `TargetScore`, or when either score is below -250 (then equal scores tie).
inline constexpr int kLowestPartnershipScore = -250;
GameResult PartnershipResult(const GameState& state);

// Without partners the game ends when any seat has reached `TargetScore`;
// no winner is named and there is no lower limit.
GameResult IndividualResult(const GameState& state);

// Marks the game over at any seat: shows the result, and Last Trick and the
// player's AutoPlay go off, so the next game starts with the player's own hand.
void ShowGameOver(Table& table, GameResult result);

// The host's end of the game: shows it over, sends "THEWINNER" and offers the
// start button for a new game.
void EndGame(Table& table, GameResult result);

}  // namespace trumbello
