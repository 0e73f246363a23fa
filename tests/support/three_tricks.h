#pragma once

#include "engine/hand_record.h"

namespace trumbello::testing_support {

inline constexpr Card kC2 = 1, kC3 = 2, kC4 = 3, kCK = 12, kCA = 13;
inline constexpr Card kH2 = 40, kH3 = 41, kH4 = 42, kH5 = 43, kH6 = 44, kHK = 51, kHA = 52;

// The last three tricks of a hand with partners, with a mistake on each
// side. Seat 1 could cash its two top hearts, but leads its club: seat 4
// wins it and, instead of cashing its king of clubs, leads its heart, which
// seat 1 wins; seat 1's king of hearts takes the last trick.
inline HandRecord ThreeTricks() {
    HandRecord hand;
    hand.Dealt[1] = {kHA, kHK, kC2};
    hand.Dealt[3] = {kH3, kH4, kC3};
    hand.Dealt[2] = {kH5, kH6, kC4};
    hand.Dealt[4] = {kCA, kCK, kH2};
    hand.Bids = {"", "2", "1", "1", "0"};
    hand.Plays = {{1, kC2}, {3, kC3}, {2, kC4}, {4, kCA},   // seat 4 wins
                  {4, kH2}, {1, kHA}, {3, kH3}, {2, kH5},   // seat 1 wins
                  {1, kHK}, {3, kH4}, {2, kH6}, {4, kCK}};  // seat 1 wins
    return hand;
}

}  // namespace trumbello::testing_support
