#pragma once

#include <vector>

#include "ai/expert/expert_computer.h"
#include "ai/spades_computer.h"
#include "sim_options.h"

namespace trumbello::sim {

// The computer players of the options' kinds seat by seat, with bids or cards
// drawn at random instead when the policies say so. Passes are always the
// seat's computer's. Times each Expert card decision in processor time.
class PolicyComputer : public ComputerPlayer {
  public:
    PolicyComputer(Policy bids, Policy cards, const SeatKinds& kinds = {},
                   int expertPlayouts = 10000, std::uint64_t seed = 0);

    std::string Bid(Table& table) override;
    void PlayCard(Table& table) override;
    void Pass(Table& table) override;

    // Processor milliseconds and playouts of every Expert card decision with a choice so far.
    const std::vector<double>& ExpertMilliseconds() const { return expertMs_; }
    const std::vector<int>& ExpertPlayouts() const { return expertPlayouts_; }

  private:
    ComputerPlayer& Of(const Table& table);

    Policy bids_;
    Policy cards_;
    SeatKinds kinds_;
    SpadesComputer computer_;
    ExpertComputer expert_;
    std::vector<double> expertMs_;
    std::vector<int> expertPlayouts_;
};

}  // namespace trumbello::sim
