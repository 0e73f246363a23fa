#pragma once

#include <string>

namespace trumbello {

struct Table;

// The decisions of a seat that a computer holds. Each is asked for
// `CurrentSeat`; PlayCard and Pass commit their choice themselves (the card is
// recorded, the turn moves on and TurnDone is set), Bid returns the bid text.
class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;
    virtual std::string Bid(Table& table) = 0;
    virtual void PlayCard(Table& table) = 0;
    virtual void Pass(Table& table) = 0;
};

}  // namespace trumbello
