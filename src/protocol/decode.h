#pragma once

#include <optional>

#include "wire/game_packet.h"

namespace trumbello::protocol {

// Every command of the table protocol is a value type with named fields and a
// `kCommand` word, and has one pair of functions:
//   GamePacket Encode(const Message&);
//   template <> std::optional<Message> Decode<Message>(const GamePacket&);
// Encode fills the command, text and slots (the sender stamps the trailer).
// Decode gives the value only when the packet carries that command word and
// every field it reads is in its range; the slots a command leaves unused are
// not read. Checks against the table's state are left to the receiver.
template <typename Message>
std::optional<Message> Decode(const GamePacket& packet);

}  // namespace trumbello::protocol
