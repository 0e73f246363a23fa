#pragma once

#include <array>
#include <string_view>

#include "protocol/bid_label.h"
#include "protocol/decode.h"
#include "protocol/value_ranges.h"

namespace trumbello::protocol {

// What the host tells its clients about turns and tricks.

// The decision a "TURN" asks for, as its mode slot writes it.
enum class TurnMode { Play = 0, Bid = -1, Pass = -2 };

// "TURN": the seat (1..4) the game waits for. In play `Pictures` are the
// trick's cards of seats 1..4 (-1..54) with the trick's fields; in bidding
// and passing they are the card back shown (-1..59), and bidding adds the
// needed bid (-13..13) and the five bid permissions (0 or 1). The fields of
// the other modes keep their defaults.
struct Turn {
    static constexpr std::string_view kCommand = "TURN";
    int Seat = 1;
    TurnMode Mode = TurnMode::Play;
    std::array<int, kPlayers> Pictures{};
    bool SpadesBroken = false;
    int TrickLeader = 0;
    bool FirstTrick = false;
    int NeededBid = 0;
    std::array<int, 5> BidPermissions{};
    bool operator==(const Turn&) const = default;
};

// "MOVE": a seat (1..4) played a card (1..54).
struct Move {
    static constexpr std::string_view kCommand = "MOVE";
    int Seat = 1;
    int Card = 1;
    bool operator==(const Move&) const = default;
};

// "ANI": a trick is complete: its winner, its cards of seats 1..4, the
// winner's new label and card.
struct TrickResult {
    static constexpr std::string_view kCommand = "ANI";
    int Winner = 1;
    std::array<int, kPlayers> Cards{};
    BidLabelParts Label;
    int WinningCard = 1;
    bool operator==(const TrickResult&) const = default;
};

GamePacket Encode(const Turn& message);
GamePacket Encode(const Move& message);
GamePacket Encode(const TrickResult& message);

template <>
std::optional<Turn> Decode(const GamePacket& packet);
template <>
std::optional<Move> Decode(const GamePacket& packet);
template <>
std::optional<TrickResult> Decode(const GamePacket& packet);

}  // namespace trumbello::protocol
