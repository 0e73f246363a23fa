/*
 * Reads the number at the front of a bid text.
 */
#include "engine/bid_value.h"

#include <charconv>

namespace trumbello {

int NumericBid(std::string_view bid) {
    int value = 0;
    const bool read = std::from_chars(bid.data(), bid.data() + bid.size(), value).ec == std::errc();
    return read && value > 0 ? value : 0;
}

bool IsNumericBid(std::string_view bid) {
    // NumericBid gives 0 for "0" as well as for "NIL", so "0" needs its own test.
    return bid == "0" || NumericBid(bid) > 0;
}

}  // namespace trumbello
