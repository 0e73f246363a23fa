#pragma once

namespace trumbello {

struct GamePacket;
struct Table;

// The host's handlers of single client commands, after HandleHostPacket has
// checked that `seat` (2..20) is served by `connection` and sent the packet.

// "MYSTATUS" from a seat still waiting to be named.
void HandleJoinStatus(Table& table, int seat, int connection, const GamePacket& packet);
// "MYBID", "MYPASS" and "MYMOVE".
void HandleDecision(Table& table, int seat, const GamePacket& packet);
// "PCHAT", "SREQ", "REQUEST" and "PREP".
void HandleTableChat(Table& table, int seat, const GamePacket& packet);
void HandleSoundRequest(Table& table, int seat, const GamePacket& packet);
void HandleWatchRequest(Table& table, int seat, const GamePacket& packet);
void HandlePingReply(Table& table, int seat);

}  // namespace trumbello
