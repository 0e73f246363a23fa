#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/game_packet.h"

namespace trumbello::protocol {

// The helpers the messages' Encode and Decode share: the only code that
// knows where a field sits in a packet.

// A packet of `command` with `text` and every slot empty.
GamePacket PacketOf(std::string_view command, std::string text = {});
void PutSlot(GamePacket& packet, int slot, std::string text);
void PutSlot(GamePacket& packet, int slot, int number);
const std::string& SlotText(const GamePacket& packet, int slot);

// The number in `text` if it lies in [low, high]; an empty text reads 0.
std::optional<int> NumberIn(std::string_view text, int low, int high);
// The same, but an empty text is no number.
std::optional<int> WholeNumberIn(std::string_view text, int low, int high);
std::optional<int> SlotNumber(const GamePacket& packet, int slot, int low, int high);

// Whether slots first..last (inclusive) are all empty.
bool SlotsEmpty(const GamePacket& packet, int first, int last);

}  // namespace trumbello::protocol
