#include "engine/undo_steps.h"

#include "engine/game_state.h"
#include "engine/saved_game.h"

namespace trumbello {
namespace {

// A hand is known by the score history before it: each hand lengthens it.
std::size_t HandOf(const GameState& state) {
    return (state.Partners() ? state.PartnershipHistory : state.IndividualHistory).size();
}

}  // namespace

void UndoSteps::Before(const GameState& state, const Random& rng) {
    if (HandOf(state) != hand_) steps_.clear();
    hand_ = HandOf(state);
    steps_.push_back(SavedGameText(state, rng));
}

bool UndoSteps::TakeBack(GameState& state, Random& rng) {
    if (HandOf(state) != hand_) steps_.clear();
    if (steps_.empty()) return false;
    const bool restored = RestoreSavedGame(steps_.back(), state, rng).empty();
    steps_.pop_back();
    return restored;
}

}  // namespace trumbello
