/*
 * Pins the exact text of the score sheet lines, for partners and for single players, down to the
 * column where each entry starts. A small helper fills bids and hand points into a fresh state,
 * the line functions turn that state or the house rules into text, and the tests compare every
 * space.
 */
#include "engine/score_lines.h"

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

GameState WithHand(const std::array<std::string, 4>& bids, const std::array<int, 4>& points) {
    GameState state;
    // Seats count from 1 and the arrays from 0, so entry 2 belongs to seat 3.
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        state.Tally[seat].Bid = bids[seat - 1];
        state.HandPoints[seat] = points[seat - 1];
    }
    return state;
}

TEST(PartnershipLines, HandLinePutsRedInColumn37) {
    // A team's points are read from its first seat, 61 from seat 1 and -80 from seat 3, while the
    // bids of both partners are joined as 4/2 and 4/4.
    const GameState state = WithHand({"4", "2", "4", "4"}, {61, 0, -80, 0});
    EXPECT_EQ(PartnershipHandLine(state), "     61   (4/2)                      -80  (4/4)");
    EXPECT_EQ(PartnershipHandLine(state).find("-80"), 37U);
}

TEST(PartnershipLines, WideTextsAreWrittenInFull) {
    const GameState state =
        WithHand({"NIL", "13", "TEN for 200", "TEN for 200"}, {-1230, 0, 202, 0});
    EXPECT_EQ(PartnershipHandLine(state),
              "     -1230 (NIL/13)                  202  (TEN for 200/TEN for 200)");
}

TEST(PartnershipLines, PenaltyLinesOfBothTeams) {
    const HouseRules rules;
    EXPECT_EQ(TeamPenaltyLine(rules, 1), "     -100 (10 bag penalty)");
    EXPECT_EQ(TeamPenaltyLine(rules, 3), std::string(37, ' ') + "-100 (10 bag penalty)");
    EXPECT_EQ(TeamPenaltyLine(TestRules().Bags(5, 50), 1), "     -50 (5 bag penalty)");
}

TEST(IndividualLines, HandLineColumns) {
    const GameState state = WithHand({"4", "7", "2", "NIL"}, {40, -70, 21, 100});
    EXPECT_EQ(IndividualHandLine(state),
              "  40(4)            -70(7)            21(2)           100(NIL)");
}

TEST(IndividualLines, WideColumnShiftsTheRest) {
    const GameState state = WithHand({"3", "Blind Moon", "TEN for 200", "0"}, {30, -300, -200, 2});
    // Seat 3's text is 17 characters long and overruns its column, so the 2(0) of seat 4 follows
    // without a gap; nothing is cut off.
    EXPECT_EQ(IndividualHandLine(state),
              "  30(3)            -300(Blind Moon)  -200(TEN for 200)2(0)");
}

TEST(IndividualLines, PenaltyLineStandsInTheSeatsColumn) {
    const HouseRules rules;
    EXPECT_EQ(SeatPenaltyLine(rules, 1), " -100 (10 bags)");
    EXPECT_EQ(SeatPenaltyLine(rules, 2), std::string(20, ' ') + "-100 (10 bags)");
    EXPECT_EQ(SeatPenaltyLine(rules, 3), std::string(38, ' ') + "-100 (10 bags)");
    // The penalty is given to the rules as a positive 125 and printed as a loss.
    EXPECT_EQ(SeatPenaltyLine(TestRules().Bags(7, 125), 4), std::string(54, ' ') + "-125 (7 bags)");
}

}  // namespace
}  // namespace trumbello
