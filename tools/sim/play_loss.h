#pragma once

#include <array>
#include <optional>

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
// at most a given number of tricks left are judged, so that the solving can
// be kept cheap.
class PlayLoss {
  public:
    explicit PlayLoss(int tricksLeft) : tricksLeft_(tricksLeft) {}

    bool Judges(const GameState& state) const;
    // Before the seat to play plays: what its side can take from here.
    void Before(const GameState& state);
    // After it played, as `player`: the card's loss is counted.
    void After(const GameState& state, int seat, Player player);

    // Tricks lost, and cards judged, by player.
    const std::array<long, 3>& Lost() const { return lost_; }
    const std::array<long, 3>& Cards() const { return cards_; }

  private:
    // The tricks the side of the seat to play takes from `state`, reusing the
    // last card's result when it was found for this very position.
    int SideTricks(const expert::SearchState& state, bool partners);

    struct Solved {
        expert::SearchState State;
        int Seat = 0;
        int Tricks = 0;
    };

    int tricksLeft_;
    solver::Solver solver_;
    std::optional<Solved> before_;
    std::optional<Solved> last_;
    std::array<long, 3> lost_{};
    std::array<long, 3> cards_{};
};

}  // namespace trumbello::sim
