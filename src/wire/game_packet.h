#pragma once

#include <array>
#include <string>

namespace trumbello {

inline constexpr int kPacketMagic = 29841;
inline constexpr int kPacketVersion = 1;
inline constexpr int kPacketSlots = 21;

// One table message. On the wire every field is followed by "~" and the last
// by "~^96": magic, version, reserved, command, text, 0/16/21 parameter slots
// (by command), sender seat, sender connection.
struct GamePacket {
    int Magic = kPacketMagic;
    int Version = kPacketVersion;
    std::string Reserved;
    std::string Command;
    std::string Text;
    std::array<std::string, kPacketSlots> Params;
    int SenderSeat = 1;
    int SenderConnection = 1;
};

}  // namespace trumbello
