#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/bid_text.h"

namespace trumbello {

// What one contract earns in a hand: points (negative when it failed) and the
// tricks that become bags.
struct ContractScore {
    int Points = 0;
    int Bags = 0;
};

// A special bid contracts for `Need` tricks and wins or loses `Value`. Most
// are made only with exactly `Need` tricks; "TEN for 200" is made with `Need`
// or more and pays its overtricks. Tricks above `Need` are bags either way.
struct SpecialBid {
    std::string_view Text;
    int Need;
    int Value;
    bool PaysOvertricks;
};

// In the order partnership scoring tries them.
inline constexpr std::array<SpecialBid, 5> kSpecialBids{{
    {"Blind 6", 6, 120, false},
    {"Blind 5", 5, 100, false},
    {"TEN for 200", 10, 200, true},
    {"Shoot Moon", 13, 200, false},
    {"Blind Moon", 13, 300, false},
}};

// A contract of `bid` tricks: missed costs 10 a trick bid; made pays 10 a
// trick bid plus `overtrickValue` for every trick above it, and those
// overtricks are bags.
ContractScore ScoreNumericContract(int bid, int tricks, int overtrickValue);

ContractScore ScoreSpecialContract(const SpecialBid& special, int tricks, int overtrickValue);
// The special bid named `bid` against the tricks taken; nothing for any other bid.
std::optional<ContractScore> ScoreSpecialContract(std::string_view bid, int tricks,
                                                  int overtrickValue);

// "NIL" (100) or "Blind Nil" (200): won with no trick, lost with any; every
// trick taken is a bag. Nothing for any other bid.
std::optional<ContractScore> ScoreNilContract(std::string_view bid, int tricks);

}  // namespace trumbello
