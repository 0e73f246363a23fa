#pragma once

#include "protocol/trick_messages.h"

namespace trumbello {

struct GameState;

// The "TURN" for `CurrentSeat` in the running stage: trick play (Stage 0 and
// on), passing (Stage -2 with passing on) or bidding (Stage -1, with the bid
// permissions and the needed bid as they stand in the state). The driver
// sends it to everybody when it hands out a turn; the host sends it again to
// one seat whose decision it dropped.
protocol::Turn CurrentTurn(const GameState& state);

}  // namespace trumbello
