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

// Starts a packet: fresh header with the table's own trailer, the command,
// every slot empty.
void StartPacket(Table& table, std::string_view command);
void SetSlot(Table& table, int slot, std::string text);
void SetSlot(Table& table, int slot, int number);

// Serialises the packet and sends it to every human seat 2..20, in seat order.
void BroadcastToHumans(Table& table);
// Serialises the packet and sends it to one seat's connection if that seat is human.
void SendToHumanSeat(Table& table, int seat);
// Serialises the packet and sends it to the host (on a client).
void SendToHost(Table& table);
// Serialises the packet and sends it on one connection.
void SendToConnection(Table& table, int connection);

// The same for an encoded message: each signs it with the table's own seat
// and connection before it goes.
void BroadcastToHumans(Table& table, const GamePacket& packet);
void SendToHumanSeat(Table& table, int seat, const GamePacket& packet);
void SendToHost(Table& table, const GamePacket& packet);
void SendToConnection(Table& table, int connection, const GamePacket& packet);

}  // namespace trumbello
