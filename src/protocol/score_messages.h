#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/decode.h"
#include "protocol/value_ranges.h"

namespace trumbello::protocol {

// What the host tells its clients about scores.

// "HISTORY": the whole score sheet, for a joiner.
struct History {
    static constexpr std::string_view kCommand = "HISTORY";
    std::string Sheet;
    bool operator==(const History&) const = default;
};

// A side's score and its bags, sent as "12 Bags".
struct SideScore {
    int Score = 0;
    int Bags = 0;
    bool operator==(const SideScore&) const = default;
};

// "SCOREUPDATE": with partners two sides, Red then Blue; without, four: seat
// 2, seat 1, seat 3, seat 4. The line is the new score-history line.
struct ScoreUpdate {
    static constexpr std::string_view kCommand = "SCOREUPDATE";
    std::vector<SideScore> Sides;  // 2 or 4
    std::string Line;
    bool operator==(const ScoreUpdate&) const = default;
};

// "AFTER", the hand's summary: the bids ("" for none) and the tricks of
// seats 1..4, then four figures: with partners Blue's and Red's hand points
// and Blue's and Red's bag penalties, without partners the hand points of
// seats 1..4.
struct HandSummary {
    static constexpr std::string_view kCommand = "AFTER";
    std::array<std::string, kPlayers> Bids;
    std::array<int, kPlayers> Caught{};
    std::array<int, kPlayers> Figures{};
    bool operator==(const HandSummary&) const = default;
};

// "THEWINNER": 1 Blue won, 2 Red won, 3 a tie, 4 a game without partners is over.
struct Winner {
    static constexpr std::string_view kCommand = "THEWINNER";
    int Result = 1;
    bool operator==(const Winner&) const = default;
};

GamePacket Encode(const History& message);
GamePacket Encode(const ScoreUpdate& message);
GamePacket Encode(const HandSummary& message);
GamePacket Encode(const Winner& message);

template <>
std::optional<History> Decode(const GamePacket& packet);
template <>
std::optional<ScoreUpdate> Decode(const GamePacket& packet);
template <>
std::optional<HandSummary> Decode(const GamePacket& packet);
template <>
std::optional<Winner> Decode(const GamePacket& packet);

}  // namespace trumbello::protocol
