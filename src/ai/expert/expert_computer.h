#pragma once

#include <string>

#include "ai/expert/expert_player.h"
#include "engine/computer_player.h"

namespace trumbello {

// The Expert as the table's computer player: decides for `CurrentSeat` with
// ExpertPlayer and commits the decision as every computer seat does.
class ExpertComputer : public ComputerPlayer {
  public:
    explicit ExpertComputer(expert::ExpertSettings settings = {}) : player_(settings) {}

    std::string Bid(Table& table) override;
    void PlayCard(Table& table) override;
    void Pass(Table& table) override;

    expert::ExpertPlayer& Player() { return player_; }

  private:
    expert::ExpertPlayer player_;
};

}  // namespace trumbello
