#pragma once

#include <string_view>

#include "protocol/table_messages.h"

namespace trumbello {

struct GameState;
struct Table;

// The client's side of a connection to a host, as a state machine on
// `GameState::Client.Phase`: Idle -> Connecting -> Connected -> Seated or
// Watching -> Idle. The socket itself belongs to the Qt layer, which calls
// these at its events; each one shows its effects through the table view.

// A connection attempt starts (the connect dialog, or the lobby's join): the
// table is reset, the seat is 5 and the connection index 0 until the host
// tells them, "Ringout" plays and the chat says whom it waits for. Refused
// (false) while hosting, while connected, or for an address shorter than 2
// characters. An empty nickname becomes "NoName".
bool BeginConnect(Table& table, std::string_view address, std::string_view nickname);

// The socket connected: `localAddress` is this end's address text, told to the
// host in the handshake. "Doorbell" plays.
void ConnectSucceeded(Table& table, std::string_view localAddress);

// The attempt failed or timed out: back to idle with the notice
// "Could not connect to HOST at " + address.
void ConnectFailed(Table& table, std::string_view address);

// The player's "&Disconnect from a Host": back to an idle table. The caller
// closes the socket.
void Disconnect(Table& table);

// The host closed the connection: back to an idle table, unless this program
// hosts or was no longer connected.
void HostClosedConnection(Table& table);

// A send found the connection to the host dead: "You have been
// disconnected." and back to an idle table.
void ConnectionLost(Table& table);

// The 2000 ms tick: a connected client socket keeps the indicator on.
void ClientTick(Table& table, bool socketConnected);

// Connected to a host (not hosting): the state in which host packets count.
bool IsClientAtTable(const GameState& state);

// The host gave this program seat `seat` (2..20): Seated or Watching, and the
// table is drawn from that seat.
void AdoptSeat(Table& table, int seat);

// "TELLME", the host's greeting: the connection index and seat it gives this
// program, answered at once with "MYSTATUS" and the join chat line. Returns
// false (and changes nothing) for a connection outside 1..20 or a seat
// outside 2..20.
bool HandleTellMe(Table& table, const protocol::TellMe& greeting);

}  // namespace trumbello
