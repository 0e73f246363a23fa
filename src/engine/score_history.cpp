/*
 * Folds the points of a finished hand into the running scores and the text history. `HandPoints`
 * and `Bags` must already hold the hand's results; a second call for the same hand would add its
 * points twice.
 */
#include "engine/score_history.h"

#include "engine/game_end.h"
#include "engine/table.h"

namespace trumbello {

void AddHistoryLine(Table& table, std::string_view line) {
    GameState& state = table.State;
    // Only the latest line is kept here, so a hand line replaces a penalty line added before it.
    state.ScoreLine = std::string(line) + std::string(kLineEnd);
    std::string& history = state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    history += state.ScoreLine;
    table.View.HistoryChanged(state.Partners());
}

void CloseHandScoring(Table& table, std::span<const int> seats, const std::string& handLine,
                      GameResultRule result) {
    GameState& state = table.State;
    for (const int seat : seats) {
        SeatTally& tally = state.Tally[seat];
        tally.Score += state.HandPoints[seat];
        table.View.SetScoreLabel(seat, tally.Score);
        table.View.SetBagLabel(seat, tally.Bags);
    }
    AddHistoryLine(table, handLine);
    table.View.SetSheetTotals(state.Partners());
    state.RunState = RunState::Stopped;
    state.TurnDone = false;
    if (const GameResult ending = result(state); ending != GameResult::GoesOn)
        EndGame(table, ending);
}

}  // namespace trumbello
