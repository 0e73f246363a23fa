#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai/expert/computer_kind.h"
#include "ai/expert/play_memory.h"
#include "ai/solver/solver.h"
#include "engine/cards.h"

namespace trumbello {
struct GameState;
}

namespace trumbello::expert {

struct ExpertSettings {
    int Playouts = 12000;  // playouts per card decision
    CardSearch Search = CardSearch::Rollout;
    int SolverTricks = 7;         // with Solver: solved when at most this many tricks are left
    int SolverDeals = 60;         // with Solver: deals solved per card decision
    int BidDeals = 240;           // sampled deals per bid decision
    int PassDeals = 80;           // sampled deals per card weighed for a pass
    std::uint64_t Seed = 0x5EED;  // mixed into every decision's seed
};

// The Expert's decisions for a seat, made from what that seat has seen and
// without changing the table: the same position, settings and memory give the
// same decision.
class ExpertPlayer {
  public:
    explicit ExpertPlayer(ExpertSettings settings = {}) : settings_(settings) {}

    // The card to play; searches until the playouts are done or `stop` turns
    // true. kNoCard when the seat cannot know which cards are still out (a
    // joined player that came to the table during the hand).
    Card ChooseCard(const GameState& state, int seat, const std::atomic<bool>* stop = nullptr);
    // A bid the seat's bid panel offers (never a blind bid: the Expert looks first).
    std::string ChooseBid(const GameState& state, int seat);
    // The PassCount cards to give the partner.
    std::vector<Card> ChoosePass(const GameState& state, int seat);

    int LastPlayouts() const { return lastPlayouts_; }
    const ExpertSettings& Settings() const { return settings_; }

  private:
    bool Solves(const GameState& state) const;

    ExpertSettings settings_;
    PlayMemory memory_;
    std::unique_ptr<solver::Solver> solver_;  // made at the first solved decision
    int lastPlayouts_ = 0;
};

}  // namespace trumbello::expert
