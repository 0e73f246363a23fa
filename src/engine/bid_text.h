#pragma once

#include <array>
#include <string>
#include <string_view>

namespace trumbello {

// Bids are texts: "0".."13", "NIL", "Blind Nil", "Blind 5", "Blind 6",
// "Blind Moon", "Shoot Moon", "TEN for 200"; "" before the seat has bid.

// The value of a bid's leading digits ("12" is 12); 0 when it has none or
// they are not above 0 ("NIL", "Blind 6", "TEN for 200", the empty text).
int LeadingNumber(std::string_view bid);

// A bid of a number of tricks: "0" or a text whose leading number is above 0.
bool IsNumericBid(std::string_view bid);

bool IsNilBid(std::string_view bid);

// With partners a team bid binds both partners; in the order a partner's bid
// is compared with them when it is copied.
inline constexpr std::array<std::string_view, 5> kTeamBids{"TEN for 200", "Blind Moon",
                                                           "Shoot Moon", "Blind 6", "Blind 5"};
bool IsTeamBid(std::string_view bid);

// The line under a player's name, "Bid:4 Caught:1", as the table protocol
// writes it (protocol::LabelText): the bid and the tricks it has caught.
std::string BidLabel(std::string_view bid, int caught);

}  // namespace trumbello
