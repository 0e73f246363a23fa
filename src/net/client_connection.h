#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// One whole packet text from the host, mirrored into the table.
void HandleClientPacket(Table& table, std::string_view packetText);
// The client's own turn is open: decides it with the computer player's logic
// and sends it as the player's click would. Returns whether it acted.
bool ClientAutoPlay(Table& table);

}  // namespace trumbello
