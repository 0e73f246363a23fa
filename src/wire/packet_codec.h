#pragma once

#include <string>
#include <string_view>

#include "wire/game_packet.h"

namespace trumbello {

inline constexpr std::string_view kPacketTerminator = "~^96";
inline constexpr std::string_view kPacketStart = "29841~1~";

// Slots a command carries on the wire: 0, 16 or 21.
int ParamCount(std::string_view command);

// The n-th "~"-separated field (n >= 1), empty when the text has fewer separators.
std::string FieldOf(std::string_view text, int n);

// Fresh header: magic, version, empty reserved and text, the sender's trailer.
void ResetPacket(GamePacket& packet, int mySeat, int myConnection);
// Empties slots 0..count-1.
void ClearParams(GamePacket& packet, int count = kPacketSlots);

std::string SerializePacket(const GamePacket& packet);

struct ParseResult {
    bool Ok = false;
    std::string Leftover;  // a further packet behind this one, or empty
};
// Fills `packet` from one wire text. Slots beyond the command's count keep their
// content. An empty text is no packet and fails.
ParseResult ParsePacket(std::string_view buffer, GamePacket& packet);

}  // namespace trumbello
