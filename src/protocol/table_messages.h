#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/decode.h"
#include "protocol/value_ranges.h"

namespace trumbello::protocol {

// What the host tells its clients about the table as a whole.

// "PCHAT", both ways: one chat line.
struct ChatLine {
    static constexpr std::string_view kCommand = "PCHAT";
    std::string Line;
    bool operator==(const ChatLine&) const = default;
};

// "SOUND": a table sound to play.
struct Sound {
    static constexpr std::string_view kCommand = "SOUND";
    std::string Name;
    bool operator==(const Sound&) const = default;
};

// "MSGBOX": a notice for the user.
struct Notice {
    static constexpr std::string_view kCommand = "MSGBOX";
    std::string Text;
    bool operator==(const Notice&) const = default;
};

// "PING": the client answers "PREP".
struct Ping {
    static constexpr std::string_view kCommand = "PING";
    bool operator==(const Ping&) const = default;
};

// "TELLME", the first packet on a new connection.
struct TellMe {
    static constexpr std::string_view kCommand = "TELLME";
    int Connection = 1;  // 1..20
    int Seat = 2;        // 2..20
    std::string HostName;
    bool operator==(const TellMe&) const = default;
};

// "WHO": the people at the table, in the host's order (at most 15).
struct WhoList {
    static constexpr std::string_view kCommand = "WHO";
    std::vector<std::string> Entries;
    bool operator==(const WhoList&) const = default;
};

// "WATCHON": the names of spectator seats 5..20, empty where nobody watches.
struct WatchOn {
    static constexpr std::string_view kCommand = "WATCHON";
    std::array<std::string, kHighestSeat - kPlayers> Names;
    bool operator==(const WatchOn&) const = default;
};

// "WATCHOFF": nobody watches any more.
struct WatchOff {
    static constexpr std::string_view kCommand = "WATCHOFF";
    bool operator==(const WatchOff&) const = default;
};

// "PTYPE": the kind of seats 1..4: "Human", "Computer" or empty.
struct PlayerKinds {
    static constexpr std::string_view kCommand = "PTYPE";
    std::array<std::string, kPlayers> Kinds;
    bool operator==(const PlayerKinds&) const = default;
};

// "NAMES": the names of seats 1..4.
struct SeatNames {
    static constexpr std::string_view kCommand = "NAMES";
    std::array<std::string, kPlayers> Names;
    bool operator==(const SeatNames&) const = default;
};

// "YOUARE": the receiver's seat (2..20) for the new game.
struct YouAre {
    static constexpr std::string_view kCommand = "YOUARE";
    int Seat = 2;
    bool operator==(const YouAre&) const = default;
};

// "YOUJOIN": a spectator is seated as player (2..4) in the running hand.
struct YouJoin {
    static constexpr std::string_view kCommand = "YOUJOIN";
    int Seat = 2;
    bool operator==(const YouJoin&) const = default;
};

GamePacket Encode(const ChatLine& message);
GamePacket Encode(const Sound& message);
GamePacket Encode(const Notice& message);
GamePacket Encode(const Ping& message);
GamePacket Encode(const TellMe& message);
GamePacket Encode(const WhoList& message);
GamePacket Encode(const WatchOn& message);
GamePacket Encode(const WatchOff& message);
GamePacket Encode(const PlayerKinds& message);
GamePacket Encode(const SeatNames& message);
GamePacket Encode(const YouAre& message);
GamePacket Encode(const YouJoin& message);

template <>
std::optional<ChatLine> Decode(const GamePacket& packet);
template <>
std::optional<Sound> Decode(const GamePacket& packet);
template <>
std::optional<Notice> Decode(const GamePacket& packet);
template <>
std::optional<Ping> Decode(const GamePacket& packet);
template <>
std::optional<TellMe> Decode(const GamePacket& packet);
template <>
std::optional<WhoList> Decode(const GamePacket& packet);
template <>
std::optional<WatchOn> Decode(const GamePacket& packet);
template <>
std::optional<WatchOff> Decode(const GamePacket& packet);
template <>
std::optional<PlayerKinds> Decode(const GamePacket& packet);
template <>
std::optional<SeatNames> Decode(const GamePacket& packet);
template <>
std::optional<YouAre> Decode(const GamePacket& packet);
template <>
std::optional<YouJoin> Decode(const GamePacket& packet);

}  // namespace trumbello::protocol
