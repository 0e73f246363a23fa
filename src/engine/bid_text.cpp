/*
 * Classifies bid texts by exact, case-sensitive comparison or by their leading digits.
 */
#include "engine/bid_text.h"

#include <algorithm>
#include <charconv>

#include "protocol/bid_label.h"

namespace trumbello {

int LeadingNumber(std::string_view bid) {
    int value = 0;
    // Reading stops at the first non-digit; no leading digits, or a number too large for int, is
    // an error and gives 0.
    const bool read = std::from_chars(bid.data(), bid.data() + bid.size(), value).ec == std::errc();
    return read && value > 0 ? value : 0;
}

bool IsNumericBid(std::string_view bid) {
    // LeadingNumber gives 0 for "0" and "NIL" alike, hence the separate test.
    return bid == "0" || LeadingNumber(bid) > 0;
}

bool IsNilBid(std::string_view bid) {
    return bid == "NIL" || bid == "Blind Nil";
}

bool IsTeamBid(std::string_view bid) {
    return std::find(kTeamBids.begin(), kTeamBids.end(), bid) != kTeamBids.end();
}

std::string BidLabel(std::string_view bid, int caught) {
    return protocol::LabelText({std::string(bid), caught});
}

}  // namespace trumbello
