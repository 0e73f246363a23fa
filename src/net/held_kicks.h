#pragma once

#include <string_view>

namespace trumbello {

struct GameState;
struct Table;

// A kick holds for the address the kicked person's connection came from:
// from then on a connection from there is refused ("Sorry, you have been
// kicked from this table.") until the host lifts the kick in Host Options or
// the table closes. People behind one router share an address, and so share
// the kick.

inline constexpr std::string_view kKickedNotice = "Sorry, you have been kicked from this table.";

// The person in `seat` is kicked: its address is held (once; a seat without
// a known address holds none).
void HoldKick(GameState& state, int seat);
bool KickHeld(const GameState& state, std::string_view peerAddress);
// Lifts the kick at `index` of the held kicks, with a line in the host's own
// chat; an index beyond them does nothing.
void LiftKick(Table& table, std::size_t index);

}  // namespace trumbello
