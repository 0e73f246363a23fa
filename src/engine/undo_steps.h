#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace trumbello {

struct GameState;
class Random;

// The local player's decisions in the hand under way at a table of computers,
// each kept with the game as it stood just before it (a saved game's text),
// so that they can be taken back, the last first: a card goes back with the
// computers' cards played after it, a bid with everything after it. Nothing
// goes back into an earlier hand.
class UndoSteps {
  public:
    // The local seat is about to bid or play a card.
    void Before(const GameState& state, const Random& rng);
    // A new game: nothing of the last one goes back.
    void Clear() { steps_.clear(); }
    // The decision just kept was refused: it is no step.
    void Refused() {
        if (!steps_.empty()) steps_.pop_back();
    }
    // Puts the game back as it stood before the last decision of this hand
    // and forgets that decision; false when there is none.
    bool TakeBack(GameState& state, Random& rng);

  private:
    std::vector<std::string> steps_;
    std::size_t hand_ = 0;  // the score history's length in the hand of the steps
};

}  // namespace trumbello
