#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trumbello::protocol {

// Bids travel as the bid panel writes them: "0".."13", "NIL", "Blind Nil",
// "Blind 5", "Blind 6", "Blind Moon", "Shoot Moon", "TEN for 200".
bool IsBidText(std::string_view text);

// The line under a player's name, "Bid:4 Caught:1": the bid as written ("?"
// where the seat's bid is still to come) and the tricks it has caught.
inline constexpr std::string_view kBidPrefix = "Bid:";
inline constexpr std::string_view kCaughtPrefix = " Caught:";
inline constexpr std::string_view kBidToCome = "?";

struct BidLabelParts {
    std::string Bid;  // a bid text or kBidToCome
    int Caught = 0;
    bool operator==(const BidLabelParts&) const = default;
};

std::string LabelText(const BidLabelParts& label);
// A label whose bid is a bid text or "?" and whose count is 0..13.
std::optional<BidLabelParts> ParseBidLabel(std::string_view label);
// The bid a label stands for: "" for "?".
std::string LabelledBid(const BidLabelParts& label);

}  // namespace trumbello::protocol
