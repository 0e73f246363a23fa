#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wire/game_packet.h"

namespace trumbello::testing_support {

using PacketMatch = std::function<bool(const GamePacket&)>;

// How often a wait looks again, running the event loop in between.
inline constexpr int kWaitStepMilliseconds = 20;

// Waits up to `milliseconds` for a packet of `received` (which grows while the
// event loop runs), from index `from` on, that `matches`; its index, or nothing.
std::optional<std::size_t> WaitForPacket(const std::vector<GamePacket>& received,
                                         const PacketMatch& matches, std::size_t from,
                                         int milliseconds);

// A chat line, as the host relays it.
PacketMatch IsChatLine(const std::string& line);

// Every command received, in order, for a failure's message.
std::string CommandList(const std::vector<GamePacket>& received);

}  // namespace trumbello::testing_support
