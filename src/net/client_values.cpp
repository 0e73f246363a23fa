/*
 * Turns the text of packet slots and labels into checked values. The slot readers differ only in
 * their range and end in one number reader; the label readers first cut off the fixed words and
 * then use it too. A failure at any step gives an empty result.
 */
#include "net/client_values.h"

#include <array>
#include <charconv>

#include "engine/bid_text.h"
#include "engine/cards.h"

namespace trumbello {
namespace {

constexpr std::array<std::string_view, 7> kNamedBids{
    "NIL", "Blind Nil", "Blind 5", "Blind 6", "Blind Moon", "Shoot Moon", "TEN for 200"};

constexpr std::string_view kBagsSuffix = " Bags";

}  // namespace

std::optional<int> NumberIn(std::string_view text, int low, int high) {
    int value = 0;
    // Empty text skips the parsing but not the range check: as a flag it reads 0, as a seat or
    // card it gives nothing.
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The parser stops at the first character it cannot use without an error, so "12x" is
        // caught only by the test of the end.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int> SlotNumber(const GamePacket& packet, int slot, int low, int high) {
    // The slot index is not checked here; the caller passes one the packet has.
    return NumberIn(packet.Params[static_cast<std::size_t>(slot)], low, high);
}

std::optional<int> SeatSlot(const GamePacket& packet, int slot) {
    return SlotNumber(packet, slot, 1, 4);
}

std::optional<int> CardSlot(const GamePacket& packet, int slot) {
    return SlotNumber(packet, slot, 1, kHighestCard);
}

std::optional<int> FlagSlot(const GamePacket& packet, int slot) {
    return SlotNumber(packet, slot, 0, 1);
}

std::optional<int> ScoreSlot(const GamePacket& packet, int slot) {
    return SlotNumber(packet, slot, -kScoreLimit, kScoreLimit);
}

bool IsBidText(std::string_view text) {
    for (const std::string_view named : kNamedBids) {
        if (text == named) return true;
    }
    // Empty text would read as 0 and pass for a bid of zero.
    return !text.empty() && NumberIn(text, 0, kHandSize).has_value();
}

std::optional<BidLabelParts> ParseBidLabel(std::string_view label) {
    if (!label.starts_with(kBidPrefix)) return std::nullopt;
    label.remove_prefix(kBidPrefix.size());
    const auto caughtAt = label.rfind(kCaughtPrefix);
    if (caughtAt == std::string_view::npos) return std::nullopt;
    const std::string_view bid = label.substr(0, caughtAt);
    const auto caught = NumberIn(label.substr(caughtAt + kCaughtPrefix.size()), 0, kHandSize);
    // "3 Caught:2" splits into bid "3" and count 2. With nothing after the prefix the count would
    // read 0, hence the length test.
    if (!caught || label.size() == caughtAt + kCaughtPrefix.size()) return std::nullopt;
    if (bid == "?") return BidLabelParts{"", *caught};
    if (!IsBidText(bid)) return std::nullopt;
    return BidLabelParts{std::string(bid), *caught};
}

std::optional<int> ParseBags(std::string_view label) {
    if (!label.ends_with(kBagsSuffix)) return std::nullopt;
    label.remove_suffix(kBagsSuffix.size());
    // " Bags" alone would otherwise count as 0.
    if (label.empty()) return std::nullopt;
    return NumberIn(label, -kScoreLimit, kScoreLimit);
}

}  // namespace trumbello
