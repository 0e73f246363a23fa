/*
 * Judges a card by solving the position before it and the one after it, and charges the difference
 * to the kind of player that played it. Before stores the first solution and After uses it up, so
 * they belong in pairs around a single play. The solution after a card is kept too, since the next
 * Before may ask about that same position.
 */
#include "play_loss.h"

#include "ai/expert/seat_knowledge.h"
#include "engine/game_state.h"

namespace trumbello::sim {
namespace {

bool SamePosition(const expert::SearchState& a, const expert::SearchState& b) {
    return a.Hands == b.Hands && a.ToPlay == b.ToPlay && a.InTrick == b.InTrick &&
           a.TrickBits == b.TrickBits;
}

}  // namespace

bool PlayLoss::Judges(const GameState& state) const {
    return tricksLeft_ > 0 && state.Stage.InPlay() &&
           kHandSize - state.Stage.TricksTaken() <= tricksLeft_;
}

int PlayLoss::SideTricks(const expert::SearchState& state, bool partners) {
    const int seat = state.ToPlay;
    if (last_ && SamePosition(last_->State, state)) {
        if (((solver::SideOf(last_->Seat, partners) >> seat) & 1U) != 0) return last_->Tricks;
        // With partners the other side takes the rest.
        if (partners) return solver::TricksLeft(state) - last_->Tricks;
    }
    return solver_.SideTricks(state, seat, partners);
}

void PlayLoss::Before(const GameState& state) {
    const expert::SearchState play = expert::OpenPlay(state);
    before_ = Solved{play, play.ToPlay, SideTricks(play, state.Partners())};
}

void PlayLoss::After(const GameState& state, int seat, Player player) {
    if (!before_) return;
    const Solved before = *before_;
    before_.reset();
    const auto mover = static_cast<std::size_t>(before.Seat);
    const expert::CardSet played =
        before.State.Hands[mover] & ~expert::SetOfHand(state.Hands[seat]);
    if (expert::Count(played) != 1) return;
    expert::SearchState next = before.State;
    next.Play(expert::LowestBit(played));
    const bool partners = state.Partners();
    const unsigned side = solver::SideOf(before.Seat, partners);
    const bool won = next.InTrick == 0 && ((side >> next.Leader) & 1U) != 0;
    const int after = next.HandOver() ? 0 : solver_.SideTricks(next, before.Seat, partners);
    last_ = Solved{next, before.Seat, after};
    const auto index = static_cast<std::size_t>(player);
    // From 4 tricks before, a card that wins the trick and leaves 3 loses 4 - 3 - 1 = 0; one that
    // does not win it and leaves 3 loses 1.
    lost_[index] += before.Tricks - after - (won ? 1 : 0);
    ++cards_[index];
}

}  // namespace trumbello::sim
