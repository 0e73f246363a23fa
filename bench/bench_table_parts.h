#pragma once

#include <string>
#include <string_view>

#include "engine/table.h"

namespace trumbello::bench {

// The host benchmarks' stand-ins for the player's questions and the computer
// seats: every question is answered no, and no computer seat is asked to act.
class NoPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return false; }
};

class NoComputer : public ComputerPlayer {
  public:
    std::string Bid(Table&) override { return "3"; }
    void PlayCard(Table&) override {}
    void Pass(Table&) override {}
};

}  // namespace trumbello::bench
