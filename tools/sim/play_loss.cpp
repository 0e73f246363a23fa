#include "play_loss.h"

#include <algorithm>

#include "ai/expert/seat_knowledge.h"
#include "engine/game_state.h"

namespace trumbello::sim {

bool PlayLoss::Judges(const GameState& state) const {
    return tricksLeft_ > 0 && state.Stage >= 0 && kHandSize - state.Stage <= tricksLeft_;
}

void PlayLoss::Before(const GameState& state) {
    const expert::SearchState play = expert::OpenPlay(state);
    before_ = expert::SetOfHand(state.Hands[state.CurrentSeat]);
    values_ = solver_.CardValues(play, state.Partners());
}

void PlayLoss::After(const GameState& state, int seat, Player player) {
    const expert::CardSet played = before_ & ~expert::SetOfHand(state.Hands[seat]);
    if (values_.empty() || expert::Count(played) != 1) return;
    int best = 0;
    int chosen = 0;
    for (const solver::CardValue& value : values_) {
        best = std::max(best, value.Tricks);
        if (value.Bit == expert::LowestBit(played)) chosen = value.Tricks;
    }
    const auto index = static_cast<std::size_t>(player);
    lost_[index] += best - chosen;
    ++cards_[index];
    values_.clear();
}

}  // namespace trumbello::sim
