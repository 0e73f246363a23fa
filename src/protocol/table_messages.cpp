/*
 * Carries the table's messages in three shapes: the whole content in the packet's text, a seat
 * number in the text, or a list spread over slots. The first two share the templates TextMessage
 * and SeatInText, which compare the command and build the message; the list messages copy their
 * entries slot by slot. Every Decode checks the command before it reads a field, and a refused
 * packet gives an empty optional.
 */
#include "protocol/table_messages.h"

#include <algorithm>

#include "protocol/slot_fields.h"

namespace trumbello::protocol {
namespace {

// Must match the size of WatchOn::Names, since both WatchOn loops index that array up to this
// count.
constexpr int kListSlots = 16;
constexpr int kWhoEntries = 15;

// The comparison is exact, case included: "human" is refused, while an empty kind is accepted.
bool IsSeatKind(std::string_view kind) {
    return kind.empty() || kind == "Human" || kind == "Computer";
}

// A message whose whole content is its text.
template <typename Message>
std::optional<Message> TextMessage(const GamePacket& packet) {
    // The text is taken as it is, so an empty one still gives a message.
    if (packet.Command != Message::kCommand) return std::nullopt;
    return Message{packet.Text};
}

template <typename Message>
std::optional<Message> SeatInText(const GamePacket& packet, int highest) {
    if (packet.Command != Message::kCommand) return std::nullopt;
    // Seat 1 is refused, and so is an empty text, which reads as 0. The caller sets the upper end:
    // YouAre admits spectator seats up to kHighestSeat, YouJoin stops at the player seats.
    const auto seat = NumberIn(packet.Text, 2, highest);
    if (!seat) return std::nullopt;
    return Message{*seat};
}

}  // namespace

GamePacket Encode(const ChatLine& message) {
    return PacketOf(ChatLine::kCommand, message.Line);
}

template <>
std::optional<ChatLine> Decode(const GamePacket& packet) {
    return TextMessage<ChatLine>(packet);
}

GamePacket Encode(const Sound& message) {
    return PacketOf(Sound::kCommand, message.Name);
}

template <>
std::optional<Sound> Decode(const GamePacket& packet) {
    return TextMessage<Sound>(packet);
}

GamePacket Encode(const Notice& message) {
    return PacketOf(Notice::kCommand, message.Text);
}

template <>
std::optional<Notice> Decode(const GamePacket& packet) {
    return TextMessage<Notice>(packet);
}

GamePacket Encode(const Ping&) {
    return PacketOf(Ping::kCommand);
}

template <>
std::optional<Ping> Decode(const GamePacket& packet) {
    if (packet.Command != Ping::kCommand) return std::nullopt;
    return Ping{};
}

GamePacket Encode(const TellMe& message) {
    GamePacket packet = PacketOf(TellMe::kCommand);
    PutSlot(packet, 0, message.Connection);
    PutSlot(packet, 1, message.Seat);
    PutSlot(packet, 2, message.HostName);
    return packet;
}

// The greeting is known by its first six letters.
template <>
std::optional<TellMe> Decode(const GamePacket& packet) {
    // A prefix test, unlike the equality used for the other commands: "TELLME" followed by more
    // characters is accepted too.
    if (!packet.Command.starts_with(TellMe::kCommand)) return std::nullopt;
    // Both ranges start above 0, so a greeting with either number missing is refused. The host
    // name is not checked and may be empty.
    const auto connection = SlotNumber(packet, 0, 1, kHighestSeat);
    const auto seat = SlotNumber(packet, 1, 2, kHighestSeat);
    if (!connection || !seat) return std::nullopt;
    return TellMe{*connection, *seat, SlotText(packet, 2)};
}

GamePacket Encode(const WhoList& message) {
    GamePacket packet = PacketOf(WhoList::kCommand);
    // Entries past the fifteenth are dropped without notice.
    const int count = std::min(static_cast<int>(message.Entries.size()), kWhoEntries);
    for (int slot = 0; slot < count; ++slot)
        PutSlot(packet, slot, message.Entries[static_cast<std::size_t>(slot)]);
    return packet;
}

// The entries are the non-empty slots of the first 15.
template <>
std::optional<WhoList> Decode(const GamePacket& packet) {
    if (packet.Command != WhoList::kCommand) return std::nullopt;
    WhoList list;
    for (int slot = 0; slot < kWhoEntries; ++slot) {
        // Gaps close up here: slots "A", "", "B" give two entries, so an entry's position in the
        // list need not be its slot.
        if (!SlotText(packet, slot).empty()) list.Entries.push_back(SlotText(packet, slot));
    }
    return list;
}

GamePacket Encode(const WatchOn& message) {
    GamePacket packet = PacketOf(WatchOn::kCommand);
    // Slot 0 belongs to seat 5 and slot 15 to seat 20, so a name's slot is its seat less 5. Empty
    // names are written as well, which keeps later names in place.
    for (int slot = 0; slot < kListSlots; ++slot)
        PutSlot(packet, slot, message.Names[static_cast<std::size_t>(slot)]);
    return packet;
}

template <>
std::optional<WatchOn> Decode(const GamePacket& packet) {
    if (packet.Command != WatchOn::kCommand) return std::nullopt;
    WatchOn watchers;
    for (int slot = 0; slot < kListSlots; ++slot)
        watchers.Names[static_cast<std::size_t>(slot)] = SlotText(packet, slot);
    return watchers;
}

GamePacket Encode(const WatchOff&) {
    return PacketOf(WatchOff::kCommand);
}

template <>
std::optional<WatchOff> Decode(const GamePacket& packet) {
    if (packet.Command != WatchOff::kCommand) return std::nullopt;
    return WatchOff{};
}

GamePacket Encode(const PlayerKinds& message) {
    GamePacket packet = PacketOf(PlayerKinds::kCommand);
    // Kinds sit in the slot numbered like the seat, leaving slot 0 empty, whereas SeatNames starts
    // at slot 0. Seat 3's kind is in slot 3, its name in slot 2.
    for (int seat = 1; seat <= kPlayers; ++seat)
        PutSlot(packet, seat, message.Kinds[static_cast<std::size_t>(seat - 1)]);
    return packet;
}

template <>
std::optional<PlayerKinds> Decode(const GamePacket& packet) {
    if (packet.Command != PlayerKinds::kCommand) return std::nullopt;
    PlayerKinds kinds;
    for (int seat = 1; seat <= kPlayers; ++seat) {
        // One unknown kind refuses the whole packet, so a decoded message holds just the values
        // IsSeatKind accepts.
        if (!IsSeatKind(SlotText(packet, seat))) return std::nullopt;
        kinds.Kinds[static_cast<std::size_t>(seat - 1)] = SlotText(packet, seat);
    }
    return kinds;
}

GamePacket Encode(const SeatNames& message) {
    GamePacket packet = PacketOf(SeatNames::kCommand);
    for (int seat = 1; seat <= kPlayers; ++seat)
        PutSlot(packet, seat - 1, message.Names[static_cast<std::size_t>(seat - 1)]);
    return packet;
}

template <>
std::optional<SeatNames> Decode(const GamePacket& packet) {
    if (packet.Command != SeatNames::kCommand) return std::nullopt;
    SeatNames names;
    for (int seat = 1; seat <= kPlayers; ++seat)
        names.Names[static_cast<std::size_t>(seat - 1)] = SlotText(packet, seat - 1);
    return names;
}

GamePacket Encode(const YouAre& message) {
    return PacketOf(YouAre::kCommand, std::to_string(message.Seat));
}

template <>
std::optional<YouAre> Decode(const GamePacket& packet) {
    return SeatInText<YouAre>(packet, kHighestSeat);
}

GamePacket Encode(const YouJoin& message) {
    return PacketOf(YouJoin::kCommand, std::to_string(message.Seat));
}

template <>
std::optional<YouJoin> Decode(const GamePacket& packet) {
    return SeatInText<YouJoin>(packet, kPlayers);
}

}  // namespace trumbello::protocol
