#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/game_packet.h"

namespace trumbello {

// A client takes numbers from its host's packets only after checking them:
// every reader here gives nothing for a text that is not a whole number in
// its range, so a handler drops the packet before anything is indexed by it.

// The number in `text` if it lies in [low, high]; an empty text reads 0.
std::optional<int> NumberIn(std::string_view text, int low, int high);
std::optional<int> SlotNumber(const GamePacket& packet, int slot, int low, int high);

// Ranges of what the host sends.
inline constexpr int kLowestPicture = -1;  // a card that is gone
inline constexpr int kHighestCard = 54;    // the higher joker
inline constexpr int kHighestPicture = 59;
inline constexpr int kScoreLimit = 1'000'000;

std::optional<int> SeatSlot(const GamePacket& packet, int slot);  // 1..4
std::optional<int> CardSlot(const GamePacket& packet, int slot);  // 1..54, a card in play
std::optional<int> FlagSlot(const GamePacket& packet, int slot);  // 0 or 1
std::optional<int> ScoreSlot(const GamePacket& packet, int slot);

// A bid text as the bid panel makes it ("0".."13", "NIL", "Shoot Moon", ...).
bool IsBidText(std::string_view text);

// "Bid:" + bid + " Caught:" + tricks, where the bid is a bid text or, for a
// seat that has not bid, "?" (read as the empty bid).
struct BidLabelParts {
    std::string Bid;
    int Caught = 0;
};
std::optional<BidLabelParts> ParseBidLabel(std::string_view label);

// The count of a bags label: "3 Bags" is 3.
std::optional<int> ParseBags(std::string_view label);

}  // namespace trumbello
