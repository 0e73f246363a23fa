#pragma once

#include <string>

#include "engine/computer_player.h"

namespace trumbello {

// The computer players of the table: every decision is made for `CurrentSeat`.
// Card play follows the partnership or the every-seat-for-itself strategy as
// the house rules say.
class SpadesComputer : public ComputerPlayer {
  public:
    std::string Bid(Table& table) override;
    void PlayCard(Table& table) override;
    void Pass(Table& table) override;
};

}  // namespace trumbello
