#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// One whole packet that arrived on host socket `connection`. It is handled
// only when it parses, carries the table's magic and version, and its trailer
// names a seat 2..20 served by this very connection (`SenderSeat`) and this
// connection (`SenderConnection`); a seat still waiting to be named may send
// only its "MYSTATUS". Then by command:
// - "MYSTATUS": names the newcomer (cleaned, at most 8 characters, renamed on
//   a clash), adds it to the who list, tells the table; refused while the
//   host allows no newcomers.
// - "MYBID", "MYPASS", "MYMOVE": taken only from the seat the game waits for,
//   in the stage that expects it, and only a valid decision (a bid the bid
//   panel would offer, exactly PassCount distinct cards the seat holds, a held
//   card that may be played). Anything else is dropped, and a seat whose turn
//   it is gets its "TURN" again.
// - "PCHAT": a line signed with the sender's own name, or its one join line,
//   cleaned and relayed to everybody, at most 5 lines of a seat every 5
//   seconds (ChatRate; the sender hears once that more are dropped); other
//   lines, and a muted person's, dropped.
// - "SREQ": a table sound from a player, at most one every 20 seconds, unless muted.
// - "REQUEST": a spectator watches the hand of the player it names; the
//   announcement counts against the spectator's chat rate.
// - "PREP": the answer to a ping, shown in the host's chat.
// Anything else is dropped. The caller runs the game driver afterwards.
void HandleHostPacket(Table& table, int connection, std::string_view packetText);

}  // namespace trumbello
