#pragma once

#include <string>
#include <string_view>

namespace trumbello {

struct Table;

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

}  // namespace trumbello
