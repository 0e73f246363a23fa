#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// One whole packet from the host, as the client's stream cut it: parsed,
// checked (magic, version, the command, every number before it indexes
// anything), then mirrored into `table.State` and shown through `table.View`
// with the calls the host makes for the same event. Answers "TELLME" with
// "MYSTATUS" and the join line and "PING" with "PREP".
//
// Returns whether the packet was acted on. A packet is dropped, with nothing
// changed, when it does not parse, has another magic or version, carries an
// unknown command or a value out of range, arrives while this program is not
// a client connected to a host, or comes in a state it cannot come in: before
// the greeting "TELLME" only it and "MSGBOX"; after it everything but a
// second greeting, with "HERE" and "LOOKIE" for a player seat only and
// "MYHAND" and "YOUJOIN" for a spectator only.
bool HandleClientPacket(Table& table, std::string_view packetText);

}  // namespace trumbello
