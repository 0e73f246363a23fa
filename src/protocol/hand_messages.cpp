/*
 * Converts the messages about hands, bids and exchanged cards to packets and back. PutHand and
 * ReadHand serve both hand messages, which differ in their first slot, and the bid messages go
 * through LabelText and ParseBidLabel. Unlike the writing side, each Decode checks the ranges of
 * the cards, seats and bids it reads, and a single bad field refuses the whole packet, so a caller
 * never sees a half-filled message.
 */
#include "protocol/hand_messages.h"

#include "protocol/slot_fields.h"

namespace trumbello::protocol {
namespace {

// The first slot of "HERE" that marks the hand after the exchange.
constexpr std::string_view kExchangedHand = "9999";
constexpr int kLastSlot = 15;

// Fills kHandCards slots in a row from `first`: 1 to 13 for the own hand, where slot 0 holds the
// mark, and 0 to 12 for a watched one.
void PutHand(GamePacket& packet, int first, const HandEntries& cards) {
    for (int slot = 0; slot < kHandCards; ++slot)
        PutSlot(packet, first + slot, cards[static_cast<std::size_t>(slot)]);
}

// `first` must match the one PutHand was given, or the hand is read one slot off. Values down to
// kLowestPicture are allowed, as an entry need not be a card still held.
std::optional<HandEntries> ReadHand(const GamePacket& packet, int first) {
    HandEntries cards{};
    for (int slot = 0; slot < kHandCards; ++slot) {
        const auto card = SlotNumber(packet, first + slot, kLowestPicture, kHighestCard);
        if (!card) return std::nullopt;
        cards[static_cast<std::size_t>(slot)] = *card;
    }
    return cards;
}

}  // namespace

GamePacket Encode(const ResetHand&) {
    return PacketOf(ResetHand::kCommand);
}

template <>
std::optional<ResetHand> Decode(const GamePacket& packet) {
    if (packet.Command != ResetHand::kCommand) return std::nullopt;
    return ResetHand{};
}

GamePacket Encode(const OwnHand& message) {
    GamePacket packet = PacketOf(OwnHand::kCommand);
    // Slot 0 is left unset for a hand before the exchange.
    if (message.AfterExchange) PutSlot(packet, 0, std::string(kExchangedHand));
    PutHand(packet, 1, message.Cards);
    return packet;
}

template <>
std::optional<OwnHand> Decode(const GamePacket& packet) {
    if (packet.Command != OwnHand::kCommand) return std::nullopt;
    const auto cards = ReadHand(packet, 1);
    if (!cards) return std::nullopt;
    // Any other text in slot 0 does not refuse the packet but reads as a hand before the exchange.
    return OwnHand{SlotText(packet, 0) == kExchangedHand, *cards};
}

GamePacket Encode(const WatchedHand& message) {
    GamePacket packet = PacketOf(WatchedHand::kCommand);
    PutHand(packet, 0, message.Cards);
    return packet;
}

template <>
std::optional<WatchedHand> Decode(const GamePacket& packet) {
    if (packet.Command != WatchedHand::kCommand) return std::nullopt;
    const auto cards = ReadHand(packet, 0);
    if (!cards) return std::nullopt;
    return WatchedHand{*cards};
}

GamePacket Encode(const BidLabels& message) {
    GamePacket packet = PacketOf(BidLabels::kCommand);
    // Seat and slot share a number and slot 0 stays unused, while the array counts from 0: seat 1
    // is in slot 1 and Labels[0].
    for (int seat = 1; seat <= kPlayers; ++seat)
        PutSlot(packet, seat, LabelText(message.Labels[static_cast<std::size_t>(seat - 1)]));
    return packet;
}

template <>
std::optional<BidLabels> Decode(const GamePacket& packet) {
    if (packet.Command != BidLabels::kCommand) return std::nullopt;
    BidLabels labels;
    for (int seat = 1; seat <= kPlayers; ++seat) {
        const auto label = ParseBidLabel(SlotText(packet, seat));
        // All four labels must read; a seat yet to bid still needs a full label with "?".
        if (!label) return std::nullopt;
        labels.Labels[static_cast<std::size_t>(seat - 1)] = *label;
    }
    return labels;
}

GamePacket Encode(const BidInfo& message) {
    GamePacket packet = PacketOf(BidInfo::kCommand);
    // The label and the bid are sent separately, and Decode does not compare them.
    PutSlot(packet, 0, LabelText(message.Label));
    PutSlot(packet, 1, message.Seat);
    PutSlot(packet, 2, message.Bid);
    return packet;
}

template <>
std::optional<BidInfo> Decode(const GamePacket& packet) {
    if (packet.Command != BidInfo::kCommand) return std::nullopt;
    const auto label = ParseBidLabel(SlotText(packet, 0));
    const auto seat = SlotNumber(packet, 1, 1, kPlayers);
    const std::string& bid = SlotText(packet, 2);
    // The label's bid may be "?", but the bid in slot 2 may not, since IsBidText knows only real
    // bids.
    if (!label || !seat || !IsBidText(bid)) return std::nullopt;
    return BidInfo{*label, *seat, bid};
}

GamePacket Encode(const ReceivedCards& message) {
    GamePacket packet = PacketOf(ReceivedCards::kCommand);
    // Slot 0 is left free, as in a pass from a client.
    int slot = 1;
    for (const int card : message.Cards) PutSlot(packet, slot++, card);
    return packet;
}

// The cards from slot 1 up to the first empty slot.
template <>
std::optional<ReceivedCards> Decode(const GamePacket& packet) {
    if (packet.Command != ReceivedCards::kCommand) return std::nullopt;
    ReceivedCards received;
    // Slots behind the first empty one are not looked at, so a gap ends the list quietly, where
    // MyPass refuses it. An empty slot 1 gives an empty list.
    for (int slot = 1; slot <= kLastSlot && !SlotText(packet, slot).empty(); ++slot) {
        // The range starts at 1 rather than kLowestPicture, because what was received must be real
        // cards.
        const auto card = SlotNumber(packet, slot, 1, kHighestCard);
        if (!card) return std::nullopt;
        received.Cards.push_back(*card);
    }
    return received;
}

}  // namespace trumbello::protocol
