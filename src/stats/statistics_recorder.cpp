/*
 * Sums scored hands into one game and, at the hand that ends it, reads, updates and rewrites the
 * stored record; recorded_ then blocks further hands until StartOver.
 */
#include "stats/statistics_recorder.h"

#include "engine/game_state.h"
#include "engine/seats.h"
#include "stats/statistics_store.h"

namespace trumbello {

void StatisticsRecorder::StartOver() {
    game_ = GameRecord{};
    recorded_ = false;
}

void StatisticsRecorder::HandReported(const GameState& state) {
    const int seat = state.MySeat;
    if (recorded_ || seat < 1 || seat > kPlayerSeats) return;
    game_ = AddHand(game_, state, seat);
    if (!state.GameOver) return;
    WriteStatistics(store_, AddGame(ReadStatistics(store_), FinishGame(game_, state, seat)));
    recorded_ = true;
}

}  // namespace trumbello
