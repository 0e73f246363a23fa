#pragma once

#include "stats/player_statistics.h"

namespace trumbello {

class SettingsStore;
struct GameState;

// Follows the games at the local player's table, hosted, played alone or
// joined, and adds each one the player finishes at a player seat to the
// stored statistics. A game counts when its last hand has been scored; one
// that is restarted, or left for good, before then adds nothing, and neither
// does a game watched as a spectator. After each hand the game so far is
// stored as unfinished, so that a player whose program ends during a game
// at a joined table and who comes back to it (seated again in the middle of
// it) goes on with the hands it had played.
class StatisticsRecorder {
  public:
    explicit StatisticsRecorder(SettingsStore& store) : store_(store) {}

    // The table is cleared (hosting, joining, leaving): the game gathered so
    // far is dropped here; the unfinished game stays stored.
    void StartOver();
    // A game starts at this table with its first hand: there is nothing to take up.
    void NewGame();
    // A hand has been scored and its summary shown: every seat's bid and
    // tricks, and the scores, stand in `state`. The hand counts for the
    // player's seat `MySeat`; when it ended the game, the game is recorded.
    void HandReported(const GameState& state);
    // The player took a decision back: the game is counted apart.
    void MarkUndone() { game_.Undone = true; }

  private:
    void TakeUpUnfinished(const GameState& state);

    SettingsStore& store_;
    GameRecord game_;
    int hands_ = 0;
    bool mayTakeUp_ = true;
    bool recorded_ = false;
};

}  // namespace trumbello
