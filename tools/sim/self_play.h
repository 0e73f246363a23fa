#pragma once

#include <cstdint>
#include <cstdio>

#include "deal_replay.h"
#include "engine/table.h"
#include "json_game_log.h"
#include "policy_computer.h"
#include "sim_options.h"

namespace trumbello::sim {

// Answers the game start as the options say: the rules chosen for the game.
class SimPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
    HouseRules ChooseHouseRules(const HouseRules&) override { return rules; }
    HouseRules rules;
};

// One table whose four seats the computer plays: seats 2..4 as computer
// seats, the host's own seat 1 through the local player's inputs.
class SelfPlay {
  public:
    SelfPlay(const SimOptions& options, std::FILE* log);

    struct Outcome {
        GameResult Result = GameResult::GoesOn;  // GoesOn: stopped at the hand limit
        int Hands = 0;
        int TopSeat = 0;  // the seat with the highest score (the lower seat on a tie)
    };
    Outcome PlayGame(int game);
    // With --duplicate: the game numbered `game` deals afresh and remembers its
    // deals when `replay` is false, and plays them again moved on when true.
    Outcome PlayGame(int game, bool replay);

    const PolicyComputer& Computers() const { return computer_; }

    std::uint64_t Seed() const { return rng_.Seed(); }

  private:
    HouseRules RulesForGame();
    // Makes the decision the host's own player is awaited for; false if none is.
    bool AnswerHostPlayer();
    int TopSeat() const;

    const SimOptions& options_;
    TableView view_;
    DiscardingSink sink_;
    SimPrompts prompts_;
    Random rng_;
    PolicyComputer computer_;
    Table table_;
    JsonGameLog log_;
    DealReplay replay_;
};

}  // namespace trumbello::sim
