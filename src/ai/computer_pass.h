#pragma once

namespace trumbello {

struct Table;

// The computer at `CurrentSeat` passes `PassCount` cards to its partner: the
// cards in hand slots 1..N of its sorted hand (slot 0 is kept), then the turn
// moves on and TurnDone is set.
void ComputerPass(Table& table);

}  // namespace trumbello
