#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/bid_label.h"
#include "protocol/decode.h"
#include "protocol/value_ranges.h"

namespace trumbello::protocol {

// What the host tells its clients about the hand being dealt and bid. A hand
// entry is a card number 1..54, or -1 (0) for a card that is gone.
using HandEntries = std::array<int, kHandCards>;

// "RESET": a new hand begins.
struct ResetHand {
    static constexpr std::string_view kCommand = "RESET";
    bool operator==(const ResetHand&) const = default;
};

// "HERE": a player's own hand; after the passing exchange it is marked as such.
struct OwnHand {
    static constexpr std::string_view kCommand = "HERE";
    bool AfterExchange = false;
    HandEntries Cards{};
    bool operator==(const OwnHand&) const = default;
};

// "MYHAND": the hand a spectator watches (all -1 when hands are hidden).
struct WatchedHand {
    static constexpr std::string_view kCommand = "MYHAND";
    HandEntries Cards{};
    bool operator==(const WatchedHand&) const = default;
};

// "BIDS": the bid labels of seats 1..4.
struct BidLabels {
    static constexpr std::string_view kCommand = "BIDS";
    std::array<BidLabelParts, kPlayers> Labels;
    bool operator==(const BidLabels&) const = default;
};

// "BIDINFO": a bid recorded for a seat (1..4), with the seat's new label.
struct BidInfo {
    static constexpr std::string_view kCommand = "BIDINFO";
    BidLabelParts Label;
    int Seat = 1;
    std::string Bid;
    bool operator==(const BidInfo&) const = default;
};

// "LOOKIE": the cards (1..54) a player received in the passing exchange.
struct ReceivedCards {
    static constexpr std::string_view kCommand = "LOOKIE";
    std::vector<int> Cards;
    bool operator==(const ReceivedCards&) const = default;
};

GamePacket Encode(const ResetHand& message);
GamePacket Encode(const OwnHand& message);
GamePacket Encode(const WatchedHand& message);
GamePacket Encode(const BidLabels& message);
GamePacket Encode(const BidInfo& message);
GamePacket Encode(const ReceivedCards& message);

template <>
std::optional<ResetHand> Decode(const GamePacket& packet);
template <>
std::optional<OwnHand> Decode(const GamePacket& packet);
template <>
std::optional<WatchedHand> Decode(const GamePacket& packet);
template <>
std::optional<BidLabels> Decode(const GamePacket& packet);
template <>
std::optional<BidInfo> Decode(const GamePacket& packet);
template <>
std::optional<ReceivedCards> Decode(const GamePacket& packet);

}  // namespace trumbello::protocol
