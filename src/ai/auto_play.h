#pragma once

#include <optional>

#include "ai/expert/table_computer.h"

namespace trumbello {

struct Table;

// The local seat's open decisions made by the classic computer player's
// logic (the program's auto-play), for the host's own seat and for a seated
// client alike, and carried out through the same steps as the player's own
// input: the bid through the bid panel's path, the pass through the pass
// button (and its "OK" for the cards received), the card through the card
// play. A client's decisions therefore go out as "MYBID", "MYPASS" and
// "MYMOVE". The computer decides on a rehearsal copy of the table, so
// nothing of its own bookkeeping reaches the real one and nothing is sent
// from the copy.
//
// Call it whenever the table may have opened the own turn (after a driver
// pass or a host packet). Returns whether it acted.
bool AutoPlayLocalSeat(Table& table);

// The decision AutoPlayLocalSeat would ask of the computer player now, if
// any, so that an Expert can think it out ahead for the very position.
std::optional<DueDecision> AutoPlayDue(const GameState& state);

}  // namespace trumbello
