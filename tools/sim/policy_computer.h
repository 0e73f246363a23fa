#pragma once

#include <vector>

#include "ai/expert/expert_computer.h"
#include "ai/spades_computer.h"
#include "play_loss.h"
#include "sim_options.h"

namespace trumbello::sim {

// The computer players of the options' kinds seat by seat, with bids or cards
// drawn at random instead when the policies say so. Passes are always the
// seat's computer's. Times each Expert card decision in processor time, and
// judges the cards played when the options ask.
class PolicyComputer : public ComputerPlayer {
  public:
    PolicyComputer(const SimOptions& options, std::uint64_t seed);

    std::string Bid(Table& table) override;
    void PlayCard(Table& table) override;
    void Pass(Table& table) override;

    // Processor milliseconds and playouts of every card decision with a
    // choice so far, of the Experts that search by rollouts or by solving.
    struct Decisions {
        std::vector<double> Milliseconds;
        std::vector<int> Playouts;
    };
    const Decisions& ExpertDecisions(CardSearch search) const {
        return search == CardSearch::Solver ? solverDecisions_ : rolloutDecisions_;
    }
    const PlayLoss& Loss() const { return loss_; }
    Player PlayerOf(int seat) const;

  private:
    ComputerPlayer& Of(const Table& table);
    void PlayComputerCard(Table& table);
    void PlayRandomCard(Table& table);

    Policy bids_;
    Policy cards_;
    SeatKinds kinds_;
    SeatSearches searches_;
    SpadesComputer computer_;
    ExpertComputer expert_;
    ExpertComputer solverExpert_;
    Decisions rolloutDecisions_;
    Decisions solverDecisions_;
    PlayLoss loss_;
};

}  // namespace trumbello::sim
