#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// The Start (or Re-Start) button of a host: asks before ending a running game,
// gives the open seats 2..4 to computer players, lets the host pick the
// players when other people sit at the table, confirms the house rules,
// tells everybody their seats ("YOUARE" to every human in 2..20), the rules and the names, and
// deals the first hand. Returns false when the player chose to keep the running game.
bool StartGame(Table& table, std::string_view nickname);

// Clears what a finished game left: tallies, histories, the hand state.
void NewGameReset(Table& table);

// "STARTINFO" (the house rules), "PTYPE" (the seat kinds) and "NAMES" to every
// human (target 0) or to one connection.
void SendStartInfo(Table& table, int target);
void SendPlayerKinds(Table& table, int target);
void SendNames(Table& table);
// "NAMES" (the names of seats 1..4) alone, to every human (0) or one connection.
void SendSeatNames(Table& table, int target);

}  // namespace trumbello
