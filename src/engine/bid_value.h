#pragma once

#include <string_view>

namespace trumbello {

// The value of a bid's leading digits ("12" is 12), 0 when it has none
// ("NIL", "Blind 6", "TEN for 200", the empty text).
int NumericBid(std::string_view bid);

// A bid of a number of tricks: "0" or a text whose leading number is above 0.
// "NIL", "Blind Nil" and the team bids are not numeric.
bool IsNumericBid(std::string_view bid);

}  // namespace trumbello
