/*
 * Keeps a hosted game against computers in a file as it goes on, and removes the file once the
 * game is over or a save finds another person there. Progress writes only when KeptPoint has
 * moved; false means a failed write, true also that nothing was to be done.
 */
#include "table/kept_game.h"

#include <algorithm>
#include <string>

#include "engine/game_state.h"
#include "engine/saved_game.h"
#include "table/saved_game_file.h"

namespace trumbello {
namespace {

std::pair<std::size_t, int> KeptPoint(const GameState& state) {
    const std::string& history =
        state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    return {history.size(), state.Stage.Number()};
}

}  // namespace

bool AloneWithComputers(const GameState& state) {
    if (!state.Hosting) return false;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        // Playing seats from 2 on must hold a computer; the seats above them need only have no
        // connection.
        if (seat <= kPlayerSeats ? !IsComputer(info) : info.Connection > 0) return false;
    }
    return true;
}

void KeptGame::Resumed(const GameState& state) {
    keptAt_ = KeptPoint(state);
    keepsFile_ = true;
}

bool KeptGame::Progress(const GameState& state, const Random& rng) {
    if (path_.isEmpty() || !state.Hosting || !state.GameStarted) return true;
    if (state.GameOver) {
        Forget();
        return true;
    }
    const bool trickUnderWay = std::any_of(state.TrickCards.begin() + 1, state.TrickCards.end(),
                                           [](Card card) { return card > 0; });
    const std::pair<std::size_t, int> at = KeptPoint(state);
    if (trickUnderWay || at == keptAt_) return true;
    // Set before the write, so a failed one is not tried again until the history or the stage
    // moves on.
    keptAt_ = at;
    return Keep(state, rng);
}

bool KeptGame::Keep(const GameState& state, const Random& rng) {
    if (path_.isEmpty() || !state.Hosting || state.RunState != RunState::Running ||
        state.GameOver) {
        return true;
    }
    if (!AloneWithComputers(state)) {
        Forget();
        return true;
    }
    keepsFile_ = WriteSavedGameFile(path_, SavedGameText(state, rng));
    return keepsFile_;
}

void KeptGame::Forget() {
    // Only a file written or resumed here is removed; another at this path stays.
    if (keepsFile_) RemoveSavedGameFile(path_);
    keepsFile_ = false;
}

}  // namespace trumbello
