/*
 * Converts the messages a client sends its host to packets and back. Single values such as a bid,
 * a card or a sound travel in the packet's text, while the others use numbered slots or the
 * command word alone. Each Decode first compares the command word and gives nothing on a mismatch.
 * The checks concern form only: bids, names and card numbers come through unjudged, so the
 * receiver must test them against the table.
 */
#include "protocol/client_messages.h"

#include <limits>

#include "protocol/slot_fields.h"

namespace trumbello::protocol {
namespace {

constexpr int kLowestInt = std::numeric_limits<int>::min();
constexpr int kHighestInt = std::numeric_limits<int>::max();
// The highest slot that reading a pass looks at.
constexpr int kLastSlot = 15;

}  // namespace

GamePacket Encode(const MyStatus& message) {
    GamePacket packet = PacketOf(MyStatus::kCommand);
    PutSlot(packet, 0, message.Address);
    PutSlot(packet, 1, message.Name);
    PutSlot(packet, 2, message.Connection);
    return packet;
}

// The connection number is the client's own word and only repeated: any
// number reads, and text that is none reads as 0.
template <>
std::optional<MyStatus> Decode(const GamePacket& packet) {
    if (packet.Command != MyStatus::kCommand) return std::nullopt;
    // The full int range is allowed because the number is not used as an index here; value_or
    // turns a failed read into 0 instead of refusing the whole message.
    const auto connection = SlotNumber(packet, 2, kLowestInt, kHighestInt);
    return MyStatus{SlotText(packet, 0), SlotText(packet, 1), connection.value_or(0)};
}

GamePacket Encode(const MyBid& message) {
    return PacketOf(MyBid::kCommand, message.Bid);
}

// The text is handed on as it came, even if it is empty or no known bid.
template <>
std::optional<MyBid> Decode(const GamePacket& packet) {
    if (packet.Command != MyBid::kCommand) return std::nullopt;
    return MyBid{packet.Text};
}

GamePacket Encode(const MyPass& message) {
    GamePacket packet = PacketOf(MyPass::kCommand);
    // Slot 0 stays unset, which Decode requires. Cards keep their order, one to a slot.
    int slot = 1;
    for (const int card : message.Cards) PutSlot(packet, slot++, card);
    return packet;
}

// Slot 0 empty, then whole numbers up to the first empty slot, then nothing.
template <>
std::optional<MyPass> Decode(const GamePacket& packet) {
    if (packet.Command != MyPass::kCommand || !SlotText(packet, 0).empty()) return std::nullopt;
    MyPass pass;
    int slot = 1;
    // With "12", "40" and "7" in slots 1 to 3, the loop stops at slot 4 with three cards, and
    // slots 4 to 15 must then be empty.
    for (; slot <= kLastSlot && !SlotText(packet, slot).empty(); ++slot) {
        const auto card = WholeNumberIn(SlotText(packet, slot), kLowestInt, kHighestInt);
        // One unreadable slot refuses the whole pass, so the host never gets part of one.
        if (!card) return std::nullopt;
        pass.Cards.push_back(*card);
    }
    // A gap is refused: a card in slot 5 behind an empty slot 4 would otherwise be dropped
    // unnoticed.
    if (!SlotsEmpty(packet, slot, kLastSlot)) return std::nullopt;
    return pass;
}

GamePacket Encode(const MyMove& message) {
    return PacketOf(MyMove::kCommand, std::to_string(message.Card));
}

template <>
std::optional<MyMove> Decode(const GamePacket& packet) {
    if (packet.Command != MyMove::kCommand) return std::nullopt;
    // Any int is accepted, negative ones too; whether it is a card the player holds is left to the
    // host.
    const auto card = WholeNumberIn(packet.Text, kLowestInt, kHighestInt);
    if (!card) return std::nullopt;
    return MyMove{*card};
}

GamePacket Encode(const WatchRequest& message) {
    GamePacket packet = PacketOf(WatchRequest::kCommand);
    PutSlot(packet, 0, message.Player);
    return packet;
}

template <>
std::optional<WatchRequest> Decode(const GamePacket& packet) {
    if (packet.Command != WatchRequest::kCommand) return std::nullopt;
    return WatchRequest{SlotText(packet, 0)};
}

GamePacket Encode(const SoundRequest& message) {
    return PacketOf(SoundRequest::kCommand, message.Sound);
}

// The name is not checked against the known sounds here.
template <>
std::optional<SoundRequest> Decode(const GamePacket& packet) {
    if (packet.Command != SoundRequest::kCommand) return std::nullopt;
    return SoundRequest{packet.Text};
}

GamePacket Encode(const PingReply&) {
    return PacketOf(PingReply::kCommand);
}

template <>
std::optional<PingReply> Decode(const GamePacket& packet) {
    if (packet.Command != PingReply::kCommand) return std::nullopt;
    return PingReply{};
}

}  // namespace trumbello::protocol
