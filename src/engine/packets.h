#pragma once

#include <string>
#include <string_view>

#include "wire/game_packet.h"

namespace trumbello {

struct GameState;
struct Table;

// Whether `seat` is a human reached by a connection: the seats every send to
// humans goes to. A packet meant only for such seats is not built when none is
// there (a table of computers, self-play), so the game runs without text work.
bool IsConnectedHuman(const GameState& state, int seat);
// Whether a packet for `seat` reaches it: a connected human, and a sink that delivers.
bool SeatHears(const Table& table, int seat);
// Whether a packet for every human reaches somebody: a connected human at seat
// 2..20, and a sink that delivers.
bool AnyoneHears(const Table& table);

// Each sends an encoded message, signed with the table's own seat and
// connection: to every human seat 2..20 in seat order (serialised once), to
// one seat's connection if that seat is human, to the host (on a client), or
// on one connection.
void BroadcastToHumans(Table& table, const GamePacket& packet);
void SendToHumanSeat(Table& table, int seat, const GamePacket& packet);
void SendToHost(Table& table, const GamePacket& packet);
void SendToConnection(Table& table, int connection, const GamePacket& packet);

}  // namespace trumbello
