#pragma once

#include "stats/player_statistics.h"

namespace trumbello {

class SettingsStore;
struct GameState;

// Follows the games at the local player's table, hosted, played alone or
// joined, and adds each one the player finishes at a player seat to the
// stored statistics. A game counts when its last hand has been scored; one
// that is left, restarted or lost with the connection before then adds
// nothing, and neither does a game watched as a spectator.
class StatisticsRecorder {
  public:
    explicit StatisticsRecorder(SettingsStore& store) : store_(store) {}

    // A game starts, or the table is left: whatever an unfinished game
    // gathered is dropped.
    void StartOver();
    // A hand has been scored and its summary shown: every seat's bid and
    // tricks, and the scores, stand in `state`. The hand counts for the
    // player's seat `MySeat`; when it ended the game, the game is recorded.
    void HandReported(const GameState& state);

  private:
    SettingsStore& store_;
    GameRecord game_;
    bool recorded_ = false;
};

}  // namespace trumbello
