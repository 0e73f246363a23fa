#pragma once

#include "ai/spades_computer.h"
#include "sim_options.h"

namespace trumbello::sim {

// The computer players, with bids or cards drawn at random instead when the
// policies say so. Passes are always the computer's.
class PolicyComputer : public ComputerPlayer {
  public:
    PolicyComputer(Policy bids, Policy cards) : bids_(bids), cards_(cards) {}

    std::string Bid(Table& table) override;
    void PlayCard(Table& table) override;
    void Pass(Table& table) override { computer_.Pass(table); }

  private:
    Policy bids_;
    Policy cards_;
    SpadesComputer computer_;
};

}  // namespace trumbello::sim
