#pragma once

#include <span>

#include "engine/cards.h"

namespace trumbello {

struct Table;

// The cards `seat` passes go to its partner's ReceivedCards in the given order,
// their first hand slots become -1, then NextSeat and TurnDone.
void CommitPass(Table& table, int seat, std::span<const Card> cards);

}  // namespace trumbello
