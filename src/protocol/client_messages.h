#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/decode.h"

namespace trumbello::protocol {

// What a client sends its host. The host checks each decoded value against
// the table before it acts on it.

// "MYSTATUS", the answer to "TELLME".
struct MyStatus {
    static constexpr std::string_view kCommand = "MYSTATUS";
    std::string Address;  // the client's own address text
    std::string Name;     // the first 8 characters of its nickname
    int Connection = 0;   // as "TELLME" gave it
    bool operator==(const MyStatus&) const = default;
};

// "MYBID": a bid as the bid panel writes it (the host judges it).
struct MyBid {
    static constexpr std::string_view kCommand = "MYBID";
    std::string Bid;
    bool operator==(const MyBid&) const = default;
};

// "MYPASS": the cards passed, in order, from slot 1 on; no slot behind them used.
struct MyPass {
    static constexpr std::string_view kCommand = "MYPASS";
    std::vector<int> Cards;
    bool operator==(const MyPass&) const = default;
};

// "MYMOVE": the card played.
struct MyMove {
    static constexpr std::string_view kCommand = "MYMOVE";
    int Card = 0;
    bool operator==(const MyMove&) const = default;
};

// "REQUEST": a spectator asks for the hand of the player named.
struct WatchRequest {
    static constexpr std::string_view kCommand = "REQUEST";
    std::string Player;
    bool operator==(const WatchRequest&) const = default;
};

// "SREQ": a player asks the table to hear a sound.
struct SoundRequest {
    static constexpr std::string_view kCommand = "SREQ";
    std::string Sound;
    bool operator==(const SoundRequest&) const = default;
};

// "PREP", the answer to "PING".
struct PingReply {
    static constexpr std::string_view kCommand = "PREP";
    bool operator==(const PingReply&) const = default;
};

GamePacket Encode(const MyStatus& message);
GamePacket Encode(const MyBid& message);
GamePacket Encode(const MyPass& message);
GamePacket Encode(const MyMove& message);
GamePacket Encode(const WatchRequest& message);
GamePacket Encode(const SoundRequest& message);
GamePacket Encode(const PingReply& message);

template <>
std::optional<MyStatus> Decode(const GamePacket& packet);
template <>
std::optional<MyBid> Decode(const GamePacket& packet);
template <>
std::optional<MyPass> Decode(const GamePacket& packet);
template <>
std::optional<MyMove> Decode(const GamePacket& packet);
template <>
std::optional<WatchRequest> Decode(const GamePacket& packet);
template <>
std::optional<SoundRequest> Decode(const GamePacket& packet);
template <>
std::optional<PingReply> Decode(const GamePacket& packet);

}  // namespace trumbello::protocol
