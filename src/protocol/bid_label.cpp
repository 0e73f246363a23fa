/*
 * Writes and reads the line that shows a seat's bid and caught tricks. ParseBidLabel undoes
 * LabelText but checks both parts, using IsBidText for the bid, while LabelText writes whatever it
 * is given. LabelledBid turns the "?" placeholder back into an empty bid.
 */
#include "protocol/bid_label.h"

#include <array>

#include "protocol/slot_fields.h"
#include "protocol/value_ranges.h"

namespace trumbello::protocol {
namespace {

// Compared letter for letter, so "nil" is no bid text.
constexpr std::array<std::string_view, 7> kNamedBids{
    "NIL", "Blind Nil", "Blind 5", "Blind 6", "Blind Moon", "Shoot Moon", "TEN for 200"};

}  // namespace

bool IsBidText(std::string_view text) {
    for (const std::string_view named : kNamedBids) {
        if (text == named) return true;
    }
    return WholeNumberIn(text, 0, kHandCards).has_value();
}

std::string LabelText(const BidLabelParts& label) {
    std::string text(kBidPrefix);
    text += label.Bid;
    text += kCaughtPrefix;
    text += std::to_string(label.Caught);
    return text;
}

std::optional<BidLabelParts> ParseBidLabel(std::string_view label) {
    if (!label.starts_with(kBidPrefix)) return std::nullopt;
    label.remove_prefix(kBidPrefix.size());
    // "Bid:Blind 5 Caught:2" is cut to "Blind 5 Caught:2"; the second prefix is found at 7, giving
    // the bid "Blind 5" and the count "2".
    const auto caughtAt = label.rfind(kCaughtPrefix);
    if (caughtAt == std::string_view::npos) return std::nullopt;
    const std::string_view bid = label.substr(0, caughtAt);
    const auto caught = WholeNumberIn(label.substr(caughtAt + kCaughtPrefix.size()), 0, kHandCards);
    // "?" is allowed here apart, because IsBidText refuses it.
    if (!caught || !(bid == kBidToCome || IsBidText(bid))) return std::nullopt;
    return BidLabelParts{std::string(bid), *caught};
}

std::string LabelledBid(const BidLabelParts& label) {
    return label.Bid == kBidToCome ? std::string() : label.Bid;
}

}  // namespace trumbello::protocol
