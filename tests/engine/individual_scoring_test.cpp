/*
 * Scores hands of a game without partners through ScoreIndividual and checks the four tallies, the
 * score sheet, the calls to the view and the packets sent. SetHand supplies the bids and tricks
 * and has to come before the scoring call, while earlier scores, bags and rules are written
 * straight into the shared GameState. SeatContract covers the worth of single bids, IndividualHand
 * the bookkeeping of a whole hand, and IndividualGameEnd the point at which the game stops.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scoring.h"
#include "scoring_fixture.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using scoring_test::ScoringTable;
using testing::ElementsAre;

// One seat's bid and tricks and what the hand gives it.
struct SeatCase {
    std::string Name;
    std::string Bid;
    int Caught;
    int OvertrickValue = 1;
    // Concerns the tricks of a failed nil: with 0 they bring no bags. Ordinary overtricks are not
    // affected, so "4" with 6 tricks gets its 2 bags even when this is 0.
    int CountBagsWonByNil = 1;
    int Points;
    int Bags;

    friend void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.Name; }
};

// The case is played by every seat in turn; the others bid "0", and the next
// seat takes the remaining tricks.
class SeatContract : public testing::TestWithParam<std::tuple<SeatCase, int>> {};

TEST_P(SeatContract, PointsAndBags) {
    const auto& [c, seat] = GetParam();
    ScoringTable t;
    GameState& state = t.Host.State;
    state.Rules = TestRules(state.Rules)
                      .WithoutPartners()
                      .Overtricks(c.OvertrickValue)
                      .BagsWonByNilCount(c.CountBagsWonByNil != 0);
    std::array<std::string, 4> bids{"0", "0", "0", "0"};
    std::array<int, 4> caught{};
    bids[seat - 1] = c.Bid;
    caught[seat - 1] = c.Caught;
    // Index seat % 4 is the next seat and wraps from seat 4 to index 0. The two arrays count from
    // 0, whereas HandPoints and Tally count from 1.
    caught[seat % 4] = 13 - c.Caught;
    t.SetHand(bids, caught);
    ScoreIndividual(t.Host);
    EXPECT_EQ(state.HandPoints[seat], c.Points);
    EXPECT_EQ(state.Tally[seat].Score, c.Points);
    EXPECT_EQ(state.Tally[seat].Bags, c.Bags);
    EXPECT_EQ(state.Tally[seat].BagPenalty, 0);
}

// A made bid gives ten points a trick plus OvertrickValue for each extra one: "4" with 6 tricks at
// 3 gives 40 + 2 * 3 = 46 and 2 bags. The bid "0" is a number, not a nil, so 2 tricks give 2
// points. Blind 5 and Blind 6 need exactly that many tricks; 8 tricks on Blind 6 cost 120 and
// still leave 2 bags. TEN for 200 may go over: 12 tricks give 202.
INSTANTIATE_TEST_SUITE_P(
    Contracts, SeatContract,
    testing::Combine(testing::Values(SeatCase{"Made", "4", 4, 1, 1, 40, 0},
                                     SeatCase{"Set", "7", 6, 1, 1, -70, 0},
                                     SeatCase{"OvertricksAlwaysBags", "4", 6, 3, 0, 46, 2},
                                     SeatCase{"ZeroBidWithTricks", "0", 2, 1, 0, 2, 2},
                                     SeatCase{"BlindMoonAlone", "Blind Moon", 13, 1, 1, 300, 0},
                                     SeatCase{"BlindMoonShort", "Blind Moon", 12, 1, 1, -300, 0},
                                     SeatCase{"ShootMoonAlone", "Shoot Moon", 13, 1, 1, 200, 0},
                                     SeatCase{"Blind5Over", "Blind 5", 6, 1, 1, -100, 1},
                                     SeatCase{"Blind5Exact", "Blind 5", 5, 1, 1, 100, 0},
                                     SeatCase{"Blind6Exact", "Blind 6", 6, 1, 1, 120, 0},
                                     SeatCase{"Blind6Over", "Blind 6", 8, 1, 1, -120, 2},
                                     SeatCase{"TenFor200Over", "TEN for 200", 12, 1, 1, 202, 2},
                                     SeatCase{"TenFor200Short", "TEN for 200", 9, 1, 1, -200, 0},
                                     SeatCase{"NilMade", "NIL", 0, 1, 1, 100, 0},
                                     SeatCase{"NilSetCounted", "NIL", 1, 1, 1, -100, 1},
                                     SeatCase{"NilSetUncounted", "NIL", 1, 1, 0, -100, 0},
                                     SeatCase{"BlindNilMade", "Blind Nil", 0, 1, 1, 200, 0},
                                     SeatCase{"BlindNilSet", "Blind Nil", 2, 1, 1, -200, 2}),
                     testing::Values(1, 2, 3, 4)),
    [](const auto& test) {
        // GoogleTest needs unique names here, and the seat number keeps the four runs of one case
        // apart.
        return std::get<0>(test.param).Name + "Seat" + std::to_string(std::get<1>(test.param));
    });

class IndividualHand : public testing::Test {
  protected:
    // The members are set up before this body runs, with t declared ahead of state, so the
    // reference is already bound to the table's state.
    IndividualHand() { state.Rules.PlayWithPartners = 0; }
    ScoringTable t;
    GameState& state = t.Host.State;
};

TEST_F(IndividualHand, ExampleHandUpdatesHistoryLabelsAndTurn) {
    // Seat 2 bid 7 and took 6, so the hand costs 70 and the total becomes 50 - 70 = -20. The sheet
    // shows the hand's points, the view the new totals.
    state.Tally[2].Score = 50;
    t.SetHand({"4", "7", "2", "NIL"}, {4, 6, 3, 0});
    ScoreIndividual(t.Host);

    const std::string line = "  40(4)            -70(7)            21(2)           100(NIL)\r\n";
    EXPECT_EQ(state.IndividualHistory, line);
    EXPECT_EQ(state.ScoreLine, line);
    EXPECT_EQ(state.PartnershipHistory, "");
    EXPECT_THAT(t.View.Calls,
                ElementsAre("Score 1 40", "Bags 1 0", "Score 2 -20", "Bags 2 0", "Score 3 21",
                            "Bags 3 1", "Score 4 100", "Bags 4 0", "History 0", "Totals 0"));
    EXPECT_EQ(state.RunState, RunState::Stopped);
    EXPECT_FALSE(state.TurnDone);
    EXPECT_FALSE(state.GameOver);
    EXPECT_TRUE(t.Sink.sent.empty());
}

TEST_F(IndividualHand, BagPenaltyLineStaysOnTheHostsSheet) {
    state.Rules = TestRules(state.Rules).Sandbagging(true);
    // Seat 3 has 9 bags, gains 2 and loses 10, which leaves 1. Seat 4 goes from 25 to 15: one hand
    // takes at most one penalty, even when more than ten bags remain.
    state.Tally[3].Bags = 9;
    state.Tally[4].Bags = 25;
    t.SetHand({"4", "7", "1", "NIL"}, {4, 6, 3, 0});
    ScoreIndividual(t.Host);

    EXPECT_EQ(state.Tally[3].Bags, 1);
    EXPECT_EQ(state.Tally[3].Score, -100 + 12);
    EXPECT_EQ(state.Tally[4].Bags, 15);
    EXPECT_EQ(state.Tally[4].Score, -100 + 100);
    // The penalty is in the score, but this field stays 0 and no packet goes out, unlike in a
    // partnership game.
    EXPECT_EQ(state.Tally[3].BagPenalty, 0);
    const std::string hand = "  40(4)            -70(7)            12(1)           100(NIL)\r\n";
    EXPECT_EQ(state.IndividualHistory, std::string(38, ' ') + "-100 (10 bags)\r\n" +
                                           std::string(54, ' ') + "-100 (10 bags)\r\n" + hand);
    EXPECT_EQ(state.ScoreLine, hand);
    EXPECT_TRUE(t.Sink.sent.empty());
}

// Scores after a hand in which the seats make 30, 30, 30 and 40, and whether the game ends.
struct IndividualEndCase {
    std::string Name;
    std::array<int, 4> Scores;
    bool Over;

    friend void PrintTo(const IndividualEndCase& c, std::ostream* os) { *os << c.Name; }
};

class IndividualGameEnd : public testing::TestWithParam<IndividualEndCase> {};

TEST_P(IndividualGameEnd, AnySeatAtTargetEndsIt) {
    const IndividualEndCase& c = GetParam();
    ScoringTable t;
    GameState& state = t.Host.State;
    state.Rules.PlayWithPartners = 0;
    const std::array<int, 4> made{30, 30, 30, 40};
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        // Takes the hand's points off beforehand, so that scoring lands on the wanted total: seat
        // 4 starts at 460 to reach 500 with 40.
        state.Tally[seat].Score = c.Scores[seat - 1] - made[seat - 1];
    }
    t.SetHand({"3", "3", "3", "4"}, {3, 3, 3, 4});
    ScoreIndividual(t.Host);

    ASSERT_EQ(state.Tally[4].Score, c.Scores[3]);
    if (!c.Over) {
        EXPECT_FALSE(state.GameOver);
        EXPECT_EQ(state.RunState, RunState::Stopped);
        EXPECT_EQ(t.View.Calls.back(), "Totals 0");
        EXPECT_TRUE(t.Sink.sent.empty());
        return;
    }
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(state.RunState, RunState::Over);
    const std::vector<std::string> tail(t.View.Calls.end() - 3, t.View.Calls.end());
    // The 4 marks the end of a game without partners, not a winning seat: the case in which seats
    // 1 and 2 pass the target expects the same number.
    EXPECT_THAT(tail, ElementsAre("LastTrick 0", "Result 4", "Start \"Start\""));
    for (const int connection : {5, 9}) {
        const auto packets = t.Sink.PacketsTo(connection);
        ASSERT_EQ(packets.size(), 1U);
        EXPECT_EQ(packets[0].Command, "THEWINNER");
        EXPECT_EQ(packets[0].Params[0], "4");
    }
    EXPECT_EQ(t.Sink.sent.size(), 2U);
}

// The cases 499 and 500 enclose the target. Equal scores at the target end the game, and a very
// low score does not, both unlike a partnership game.
INSTANTIATE_TEST_SUITE_P(
    Scores, IndividualGameEnd,
    testing::Values(IndividualEndCase{"TwoSeatsReachTarget", {520, 510, 100, 40}, true},
                    IndividualEndCase{"EqualAtTarget", {500, 500, 500, 500}, true},
                    IndividualEndCase{"LastSeatAlone", {30, 30, 30, 500}, true},
                    IndividualEndCase{"FarBelowZeroGoesOn", {-1000, 30, 30, 40}, false},
                    IndividualEndCase{"JustBelowTarget", {499, 499, 499, 499}, false}),
    [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace trumbello
