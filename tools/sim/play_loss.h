#pragma once

#include <array>

#include "ai/expert/computer_kind.h"
#include "ai/solver/solver.h"

namespace trumbello {
struct GameState;
}

namespace trumbello::sim {

// The computer players the self-play tool tells apart when judging play.
enum class Player { Classic, Expert, SolverExpert };
inline constexpr std::array<const char*, 3> kPlayerNames{"classic", "expert", "solver expert"};

// Judges cards against double-dummy best play, every hand known: a card's
// loss is the tricks its side could still take with best play before it less
// those it can take after it (its own trick included). Only cards played with
// at most a given number of tricks left are judged, so that the solving stays
// cheap.
class PlayLoss {
  public:
    explicit PlayLoss(int tricksLeft) : tricksLeft_(tricksLeft) {}

    bool Judges(const GameState& state) const;
    // Before the seat to play plays: the value of each of its cards.
    void Before(const GameState& state);
    // After it played, as `player`: the card's loss is counted.
    void After(const GameState& state, int seat, Player player);

    // Tricks lost, and cards judged, by player.
    const std::array<long, 3>& Lost() const { return lost_; }
    const std::array<long, 3>& Cards() const { return cards_; }

  private:
    int tricksLeft_;
    solver::Solver solver_{16};
    std::vector<solver::CardValue> values_;
    expert::CardSet before_ = 0;
    std::array<long, 3> lost_{};
    std::array<long, 3> cards_{};
};

}  // namespace trumbello::sim
