/*
 * Gathers the local player's hands into one game record and stores it as statistics when the game
 * ends. HandReported drives this: it may first take up a stored game, then adds the hand, and then
 * either saves the unfinished game of a joined table or records the result. StartOver and NewGame
 * reset the state between games.
 */
#include "stats/statistics_recorder.h"

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/seats.h"
#include "stats/statistics_store.h"
#include "stats/unfinished_game.h"

namespace trumbello {

void StatisticsRecorder::StartOver() {
    game_ = GameRecord{};
    hands_ = 0;
    mayTakeUp_ = true;
    recorded_ = false;
}

void StatisticsRecorder::NewGame() {
    StartOver();
    // Must follow StartOver, which allows taking up again.
    mayTakeUp_ = false;
}

// A joined game counted here from its middle goes on from the stored game
// if it is that game: the same host's, with the stored hands as its first.
void StatisticsRecorder::TakeUpUnfinished(const GameState& state) {
    // Cleared before any check, so a game gets one attempt, whether or not it succeeds.
    mayTakeUp_ = false;
    const auto stored = ReadUnfinishedGame(store_);
    if (!stored || !state.ClientConnected() || stored->Host != state.Seats[1].Name) return;
    const std::vector<std::string> lines = HandLines(state);
    const auto hands = static_cast<std::size_t>(stored->Hands);
    // The history already includes the hand just reported, so a stored game of 5 hands needs at
    // least 6 lines here, the first 5 matching its fingerprint.
    if (hands >= lines.size() || Fingerprint(lines, hands) != stored->Fingerprint) return;
    game_ = stored->Record;
}

void StatisticsRecorder::HandReported(const GameState& state) {
    const int seat = state.MySeat;
    // Once a game is recorded, further reports are ignored until a reset, so it cannot be counted
    // twice.
    if (recorded_ || seat < 1 || seat > kPlayerSeats) return;
    if (hands_ == 0 && mayTakeUp_) TakeUpUnfinished(state);
    game_ = AddHand(game_, state, seat);
    ++hands_;
    if (!state.GameOver) {
        if (!state.ClientConnected()) return;
        const std::vector<std::string> lines = HandLines(state);
        WriteUnfinishedGame(store_, {state.Seats[1].Name, static_cast<int>(lines.size()),
                                     Fingerprint(lines, lines.size()), game_});
        return;
    }
    WriteStatistics(store_, AddGame(ReadStatistics(store_), FinishGame(game_, state, seat)));
    if (state.ClientConnected()) ForgetUnfinishedGame(store_);
    recorded_ = true;
}

}  // namespace trumbello
