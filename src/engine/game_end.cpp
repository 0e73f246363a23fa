/*
 * Decides from the scores whether the game is over and how, and puts the table into its finished
 * state. The two result functions only read the state, while EndGame shows the result, tells the
 * others and offers a new start.
 */
#include "engine/game_end.h"

#include <algorithm>
#include <span>

#include "engine/score_packets.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "engine/user_text.h"

namespace trumbello {
GameResult PartnershipResult(const GameState& state) {
    const int blue = state.Tally[1].Score;
    const int red = state.Tally[3].Score;
    const int target = state.Rules.TargetScore;
    // With a target of 500, 510 to 480 ends the game, but 510 to 510 plays on until the scores
    // differ.
    const bool reached = blue != red && (blue >= target || red >= target);
    const bool sunk = blue < kLowestPartnershipScore || red < kLowestPartnershipScore;
    if (!reached && !sunk) return GameResult::GoesOn;
    // Equal scores get here only when both are below the limit, as at -260 each.
    if (blue == red) return GameResult::Tie;
    return blue > red ? GameResult::BlueWins : GameResult::RedWins;
}

GameResult IndividualResult(const GameState& state) {
    // Element 0 is no seat, and its score of 0 would meet a target of 0 or less.
    const auto seats = std::span(state.Tally).subspan(1);
    const int target = state.Rules.TargetScore;
    const bool reached = std::any_of(seats.begin(), seats.end(),
                                     [target](const SeatTally& t) { return t.Score >= target; });
    return reached ? GameResult::IndividualOver : GameResult::GoesOn;
}

// The game is over: the start button reads "Start" again, so the next game
// starts without asking whether to end this one.
void ShowGameOver(Table& table, GameResult result) {
    GameState& state = table.State;
    state.GameOver = true;
    // With this state DriverPass returns at once, so no further turn is handed out.
    state.RunState = RunState::Over;
    table.View.EnableLastTrick(false);
    table.View.ShowGameResult(result);
    if (state.AutoPlay) SetAutoPlay(table, false);
}

void EndGame(Table& table, GameResult result) {
    ShowGameOver(table, result);
    SendWinner(table, result);
    table.View.ShowStartButton(USER_TEXT("Table", "Start"));
}

}  // namespace trumbello
