#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// What the host's 2000 ms tick found: a remote human at the table, spectators.
struct HostIndicators {
    bool anyRemoteHuman = false;
    bool spectators = false;
};

// A new socket `connection` (1..20, the lowest free index) was accepted.
void AcceptConnection(Table& table, int connection);
// One whole packet text from that connection.
void HandleHostPacket(Table& table, int connection, std::string_view packetText);
// The peer closed the connection, or it was dropped.
void HandleDeparture(Table& table, int connection);
// The host's 2000 ms tick; sends "WATCHON"/"WATCHOFF" when the spectators change.
HostIndicators HostTick(Table& table);

}  // namespace trumbello
