/*
 * Checks how OutcomeTricks turns one side's count of the remaining tricks into final totals for
 * the four seats, each case starting from the same position.
 */
#include <gtest/gtest.h>

#include "ai/expert/solved_card_search.h"

namespace trumbello::expert {
namespace {

// How a solved count of tricks is shared out to the seats: from a position
// with three tricks left, seat 1 (search seat 0) to play, tricks so far
// 3, 2, 4, 1.
TEST(OutcomeTricks, SharesASidesTricksAmongItsSeats) {
    struct Case {
        const char* name;
        SeatBids bids;
        TableShape shape;
        // Tricks still to come for the side of the seat to play, seat 0 alone without partners;
        // the other seats share the rest of the three.
        int sideTricks;
        unsigned setNils;
        std::array<std::uint8_t, 4> expected;
    };
    // In the last case seat 3's set nil takes one trick, seat 2 (two short of 6) the next, and
    // then seats 1 and 2 are each one short, so seat 1 gets the last.
    const std::vector<Case> cases{
        {"numeric partners: to the lower seat",
         {"4", "3", "4", "2"},
         {true, 0},
         2,
         0,
         {5, 2, 5, 1}},
        {"beside a nil: to the partner",
         {"NIL", "5", "4", "2"},
         {true, 0b0001},
         3,
         0,
         {3, 5, 4, 1}},
        {"a set nil takes one", {"NIL", "5", "4", "2"}, {true, 0b0001}, 2, 0b0001, {4, 3, 5, 1}},
        {"the other side's nil set",
         {"4", "3", "4", "NIL"},
         {true, 0b1000},
         1,
         0b1000,
         {4, 2, 5, 2}},
        {"no partners: the furthest from its bid",
         {"4", "5", "4", "2"},
         {false, 0},
         1,
         0,
         {4, 4, 4, 1}},
        {"no partners: a set nil first, then a tie to the lower seat",
         {"4", "3", "6", "NIL"},
         {false, 0b1000},
         0,
         0b1000,
         {3, 3, 5, 2}},
    };
    SearchState state;
    state.Tricks = {3, 2, 4, 1};
    // Three cards a seat, one suit each, match the ten tricks already done.
    state.Hands = {0b1110, 0b1110 << 16, 0b1110ULL << 32, 0b1110ULL << 48};
    state.TricksDone = 10;
    for (const Case& c : cases)
        EXPECT_EQ(OutcomeTricks(state, c.bids, c.shape, c.sideTricks, c.setNils), c.expected)
            << c.name;
}

}  // namespace
}  // namespace trumbello::expert
