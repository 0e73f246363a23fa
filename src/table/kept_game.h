#pragma once

#include <QString>

#include <cstddef>
#include <utility>

namespace trumbello {

struct GameState;
class Random;

// Only the host's own seat is a person's: no one else sits or watches.
bool AloneWithComputers(const GameState& state);

// The game kept in the saved-game file: a hosted game whose other seats are
// all computers is written after every trick and hand and when the program
// ends, and the file goes when the game is over. Without a path nothing is
// kept. A game with other people is theirs too and is never kept.
class KeptGame {
  public:
    void KeepIn(const QString& path) { path_ = path; }
    const QString& Path() const { return path_; }
    // The game goes on from the file: it is this run's own now, kept as it
    // stands.
    void Resumed(const GameState& state);
    // After a driver pass: writes the game when a trick or a hand is over;
    // removes the file once the game is over. False when a write failed.
    bool Progress(const GameState& state, const Random& rng);
    // Writes the running game as it stands. False when the write failed.
    bool Keep(const GameState& state, const Random& rng);

  private:
    // Only the file of this run's own game goes: a saved game that was not
    // resumed (a run that hosted or joined from its command line) stays.
    void Forget();

    QString path_;
    bool keepsFile_ = false;              // the file holds this run's game
    std::pair<std::size_t, int> keptAt_;  // the history's length and the stage last kept
};

}  // namespace trumbello
