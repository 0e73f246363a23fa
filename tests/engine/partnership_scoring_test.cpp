/*
 * Checks ScorePartnership from the worth of two bids up to the end of the game. Tests write
 * earlier scores, bags and rules into the host's GameState, give out bids and tricks with SetHand,
 * then score the hand and read the state, the view's calls and the packets. Seats 1 and 2 are
 * Blue, seats 3 and 4 Red, and a team's totals are kept in the Tally entry of its lower seat, 1 or
 * 3. Bag penalties are taken before the hand's points are added, and the end of the game is judged
 * on the new totals.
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

// One team's bids and tricks (its lower seat first) and what the hand gives it.
struct TeamCase {
    std::string Name;
    std::array<std::string, 2> Bids;
    std::array<int, 2> Caught;
    int OvertrickValue = 1;
    // With 0, a hand with a nil bid brings no bags from either partner: NIL beside a 5 that took 7
    // tricks still scores 152, but its two overtricks leave no bags.
    int CountBagsWonByNil = 1;
    // A nil is scored apart from the partner's bid, and its tricks do not help the partner. NIL
    // with 2 tricks beside a 5 with 4 tricks gives -100 - 50 = -150, although the team took 6.
    int Points;
    int Bags;

    friend void PrintTo(const TeamCase& c, std::ostream* os) { *os << c.Name; }
};

// The case is played by Blue (team 1) and by Red (team 3); the other team bid
// "0" and "0" and took the remaining tricks.
class TeamContract : public testing::TestWithParam<std::tuple<TeamCase, int>> {};

TEST_P(TeamContract, PointsAndBags) {
    const auto& [c, team] = GetParam();
    ScoringTable t;
    GameState& state = t.Host.State;
    state.Rules = TestRules(state.Rules)
                      .Overtricks(c.OvertrickValue)
                      .BagsWonByNilCount(c.CountBagsWonByNil != 0);
    // The other team's lower seat gets what is left, so the hand adds up to 13 tricks.
    const int rest = 13 - c.Caught[0] - c.Caught[1];
    if (team == 1) {
        t.SetHand({c.Bids[0], c.Bids[1], "0", "0"}, {c.Caught[0], c.Caught[1], rest, 0});
    } else {
        t.SetHand({"0", "0", c.Bids[0], c.Bids[1]}, {rest, 0, c.Caught[0], c.Caught[1]});
    }
    ScorePartnership(t.Host);
    EXPECT_EQ(state.HandPoints[team], c.Points);
    EXPECT_EQ(state.Tally[team].Score, c.Points);
    EXPECT_EQ(state.Tally[team].Bags, c.Bags);
    // The upper seat's entry must stay untouched, since the team's bags belong to the lower one.
    EXPECT_EQ(state.Tally[team + 1].Bags, 0);
}

// Number bids are added up and compared with the tricks of both seats: "4" and "0" with 3 + 2
// tricks give 40 + 1 = 41 and 1 bag. Special bids are checked in a fixed order, not by seat.
// "Blind 5" and "Blind 6" with 7 tricks both fail; Blind 5 is checked last, so -100 replaces -120,
// while the bags add up to 2 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Contracts, TeamContract,
    testing::Combine(
        testing::Values(
            TeamCase{"ZeroBidIsNumeric", {"4", "0"}, {3, 2}, 1, 1, 41, 1},
            TeamCase{"ZeroBidOfLowerSeat", {"0", "4"}, {0, 5}, 1, 1, 41, 1},
            TeamCase{"BothZeroWithTricks", {"0", "0"}, {2, 1}, 1, 1, 3, 3},
            TeamCase{"Set", {"4", "3"}, {3, 3}, 1, 1, -70, 0},
            TeamCase{"OvertrickValue", {"4", "2"}, {4, 3}, 5, 1, 65, 1},
            TeamCase{"Blind6Over", {"Blind 6", "Blind 6"}, {4, 3}, 1, 1, -120, 1},
            TeamCase{"Blind6Exact", {"Blind 6", "Blind 6"}, {3, 3}, 1, 1, 120, 0},
            TeamCase{"Blind6Short", {"Blind 6", "Blind 6"}, {2, 3}, 1, 1, -120, 0},
            TeamCase{"Blind5Exact", {"Blind 5", "Blind 5"}, {5, 0}, 1, 1, 100, 0},
            TeamCase{"Blind5Over", {"Blind 5", "Blind 5"}, {5, 2}, 1, 1, -100, 2},
            TeamCase{"TenFor200Over", {"TEN for 200", "TEN for 200"}, {6, 6}, 1, 1, 202, 2},
            TeamCase{
                "TenFor200OvertrickValue", {"TEN for 200", "TEN for 200"}, {6, 5}, 3, 1, 203, 1},
            TeamCase{"TenFor200Short", {"TEN for 200", "TEN for 200"}, {5, 4}, 1, 1, -200, 0},
            TeamCase{"ShootMoonMade", {"Shoot Moon", "Shoot Moon"}, {7, 6}, 1, 1, 200, 0},
            TeamCase{"ShootMoonShort", {"Shoot Moon", "Shoot Moon"}, {6, 6}, 1, 1, -200, 0},
            TeamCase{"BlindMoonMade", {"Blind Moon", "Blind Moon"}, {13, 0}, 1, 1, 300, 0},
            TeamCase{"BlindMoonShort", {"Blind Moon", "Blind Moon"}, {12, 0}, 1, 1, -300, 0},
            // A later special bid overwrites the points; every match adds its bags.
            TeamCase{"LaterSpecialOverwrites", {"Blind 6", "Shoot Moon"}, {3, 3}, 1, 1, -200, 0},
            TeamCase{"MatchedBagsAdd", {"Blind 5", "Blind 6"}, {4, 3}, 1, 1, -100, 3},
            TeamCase{"NilMadePartnerOver", {"NIL", "5"}, {0, 7}, 1, 1, 152, 2},
            TeamCase{"NilMadePartnerOverUncounted", {"NIL", "5"}, {0, 7}, 1, 0, 152, 0},
            TeamCase{"NilSetBothFail", {"NIL", "5"}, {2, 4}, 1, 1, -150, 2},
            TeamCase{"NilSetBothFailUncounted", {"NIL", "5"}, {2, 4}, 1, 0, -150, 0},
            TeamCase{"NilOfUpperSeat", {"3", "NIL"}, {5, 0}, 3, 1, 136, 2},
            TeamCase{"NilBesideZeroBid", {"NIL", "0"}, {0, 1}, 1, 1, 101, 1},
            TeamCase{"BlindNilMade", {"Blind Nil", "3"}, {0, 3}, 1, 1, 230, 0},
            TeamCase{"BlindNilSet", {"Blind Nil", "4"}, {1, 2}, 1, 1, -240, 1},
            TeamCase{"BothNilMade", {"NIL", "NIL"}, {0, 0}, 1, 1, 200, 0},
            TeamCase{"BothNilOneSet", {"NIL", "NIL"}, {1, 0}, 1, 1, 0, 1}),
        testing::Values(1, 3)),
    [](const auto& test) {
        return std::get<0>(test.param).Name + (std::get<1>(test.param) == 1 ? "Blue" : "Red");
    });

TEST(ScorePartnership, ExampleHandUpdatesHistoryLabelsAndTurn) {
    ScoringTable t;
    GameState& state = t.Host.State;
    // Blue bid 6 and took 7, which gives 61 points and 1 bag on top of the 100 points and 2 bags
    // set here. Red bid 8, took 6 and loses 80.
    state.Tally[1].Score = 100;
    state.Tally[1].Bags = 2;
    t.SetHand({"4", "2", "4", "4"}, {4, 3, 3, 3});
    ScorePartnership(t.Host);

    const std::string line = "     61   (4/2)                      -80  (4/4)\r\n";
    EXPECT_EQ(state.PartnershipHistory, line);
    EXPECT_EQ(state.ScoreLine, line);
    EXPECT_EQ(state.IndividualHistory, "");
    EXPECT_EQ(state.Tally[1].Score, 161);
    EXPECT_EQ(state.Tally[3].Score, -80);
    EXPECT_EQ(state.Tally[1].Bags, 3);
    EXPECT_THAT(t.View.Calls, ElementsAre("Score 1 161", "Bags 1 3", "Score 3 -80", "Bags 3 0",
                                          "History 1", "Totals 1"));
    EXPECT_EQ(state.RunState, RunState::Stopped);
    EXPECT_FALSE(state.TurnDone);
    EXPECT_FALSE(state.GameOver);
    EXPECT_TRUE(t.Sink.sent.empty());
}

class BagPenalty : public testing::Test {
  protected:
    // Sets the limit to 10 bags and the penalty to 100 points, the numbers behind the expectations
    // in these tests.
    BagPenalty() { state.Rules = TestRules(state.Rules).Bags(10, 100); }
    ScoringTable t;
    GameState& state = t.Host.State;
};

TEST_F(BagPenalty, StrikesOnReachingTheLimitBeforeTheHandLine) {
    // Blue bid 6 and took 9, so 8 + 3 = 11 bags reach the limit and 1 remains. Red makes its bid
    // exactly and stays at 9, one short of a penalty.
    state.Tally[1].Bags = 8;
    state.Tally[3].Bags = 9;
    t.SetHand({"3", "3", "2", "2"}, {5, 4, 2, 2});
    ScorePartnership(t.Host);

    EXPECT_EQ(state.Tally[1].Bags, 1);
    EXPECT_EQ(state.Tally[1].Score, -100 + 63);
    EXPECT_EQ(state.Tally[1].BagPenalty, -100);
    EXPECT_EQ(state.Tally[3].Bags, 9);
    EXPECT_EQ(state.Tally[3].BagPenalty, 0);
    const std::string hand = "     63   (3/3)                      40   (2/2)\r\n";
    EXPECT_EQ(state.PartnershipHistory, "     -100 (10 bag penalty)\r\n" + hand);
    EXPECT_EQ(state.ScoreLine, hand);

    // The penalty goes out at once, before the hand's points are added.
    for (const int connection : {5, 9}) {
        const auto packets = t.Sink.PacketsTo(connection);
        ASSERT_EQ(packets.size(), 1U);
        EXPECT_EQ(packets[0].Command, "SCOREUPDATE");
        // Red's figures come before Blue's in this packet, both for the scores and for the bags.
        // Blue's -100 does not yet hold the 63 points of the hand.
        EXPECT_EQ(packets[0].Params[0], "0");
        EXPECT_EQ(packets[0].Params[1], "-100");
        EXPECT_EQ(packets[0].Params[2], "     -100 (10 bag penalty)\r\n");
        EXPECT_EQ(packets[0].Params[3], "9 Bags");
        EXPECT_EQ(packets[0].Params[4], "1 Bags");
    }
    EXPECT_EQ(t.Sink.sent.size(), 2U);
}

TEST_F(BagPenalty, StrikesOncePerTeamBlueFirst) {
    // Blue goes to 22 bags and drops to 12, still above the limit, because a hand takes one
    // penalty per team. Red gains no bags, but its 10 are enough for a penalty.
    state.Tally[1].Bags = 19;
    state.Tally[3].Bags = 10;
    t.SetHand({"3", "3", "2", "2"}, {5, 4, 2, 2});
    ScorePartnership(t.Host);

    EXPECT_EQ(state.Tally[1].Bags, 12);
    EXPECT_EQ(state.Tally[1].Score, -100 + 63);
    EXPECT_EQ(state.Tally[3].Bags, 0);
    EXPECT_EQ(state.Tally[3].Score, -100 + 40);
    EXPECT_EQ(state.Tally[3].BagPenalty, -100);
    EXPECT_EQ(state.PartnershipHistory, "     -100 (10 bag penalty)\r\n" + std::string(37, ' ') +
                                            "-100 (10 bag penalty)\r\n" +
                                            "     63   (3/3)                      40   (2/2)\r\n");
    const auto packets = t.Sink.PacketsTo(5);
    ASSERT_EQ(packets.size(), 2U);
    EXPECT_EQ(packets[0].Params[1], "-100");
    EXPECT_EQ(packets[0].Params[0], "0");
    // The second packet is sent after Red's own penalty, so Red's score has gone from 0 to -100.
    EXPECT_EQ(packets[1].Params[0], "-100");
    EXPECT_EQ(packets[1].Params[2], std::string(37, ' ') + "-100 (10 bag penalty)\r\n");
}

TEST_F(BagPenalty, NothingWithoutSandbaggingAndLastPenaltyCleared) {
    state.Rules = TestRules(state.Rules).Sandbagging(false);
    state.Tally[1].Bags = 12;
    // Left over from an earlier hand; scoring has to set both teams' penalties back to 0 even when
    // bags are not punished.
    state.Tally[1].BagPenalty = -100;
    state.Tally[3].BagPenalty = -100;
    t.SetHand({"3", "3", "2", "2"}, {5, 4, 2, 2});
    ScorePartnership(t.Host);

    EXPECT_EQ(state.Tally[1].Bags, 15);
    EXPECT_EQ(state.Tally[1].Score, 63);
    EXPECT_EQ(state.Tally[1].BagPenalty, 0);
    EXPECT_EQ(state.Tally[3].BagPenalty, 0);
    EXPECT_EQ(state.PartnershipHistory, state.ScoreLine);
    EXPECT_TRUE(t.Sink.sent.empty());
}

// Scores after a hand in which Blue makes 60 and Red 70, and the result.
struct EndCase {
    std::string Name;
    int Blue;
    int Red;
    int Result;

    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.Name; }
};

class PartnershipGameEnd : public testing::TestWithParam<EndCase> {};

TEST_P(PartnershipGameEnd, ResultAndWinnerPacket) {
    const EndCase& c = GetParam();
    ScoringTable t;
    GameState& state = t.Host.State;
    // Both teams make their bids exactly, so taking off 60 and 70 beforehand brings the totals to
    // the wanted scores without adding bags.
    state.Tally[1].Score = c.Blue - 60;
    state.Tally[3].Score = c.Red - 70;
    t.SetHand({"3", "3", "4", "3"}, {3, 3, 4, 3});
    ScorePartnership(t.Host);

    ASSERT_EQ(state.Tally[1].Score, c.Blue);
    ASSERT_EQ(state.Tally[3].Score, c.Red);
    if (c.Result == 0) {
        EXPECT_FALSE(state.GameOver);
        EXPECT_EQ(state.RunState, RunState::Stopped);
        EXPECT_EQ(t.View.Calls.back(), "Totals 1");
        EXPECT_TRUE(t.Sink.sent.empty());
        return;
    }
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(state.RunState, RunState::Over);
    // Looks at the last three calls, since the score and history calls of the hand come before
    // them.
    const std::vector<std::string> tail(t.View.Calls.end() - 3, t.View.Calls.end());
    EXPECT_THAT(
        tail, ElementsAre("LastTrick 0", "Result " + std::to_string(c.Result), "Start \"Start\""));
    for (const int connection : {5, 9}) {
        const auto packets = t.Sink.PacketsTo(connection);
        ASSERT_EQ(packets.size(), 1U);
        EXPECT_EQ(packets[0].Command, "THEWINNER");
        EXPECT_EQ(packets[0].Params[0], std::to_string(c.Result));
    }
    EXPECT_EQ(t.Sink.sent.size(), 2U);
}

// At 500 or more the higher score wins, and equal scores play on. A team below -250 loses even if
// the other is short of the target; -251 ends the game and -250 does not. Result 1 is Blue, 2 is
// Red, 3 a tie below the limit, and 0 means that the game goes on.
INSTANTIATE_TEST_SUITE_P(Scores, PartnershipGameEnd,
                         testing::Values(EndCase{"BlueReachesTarget", 510, 505, 1},
                                         EndCase{"RedReachesTarget", 360, 500, 2},
                                         EndCase{"EqualAtTargetGoesOn", 500, 500, 0},
                                         EndCase{"BelowTargetGoesOn", 490, 499, 0},
                                         EndCase{"RedSunkBlueWins", 60, -260, 1},
                                         EndCase{"BlueSunkRedWins", -260, 70, 2},
                                         EndCase{"SunkBelowTheOtherWins", 300, -251, 1},
                                         EndCase{"TieBelowLimit", -300, -300, 3},
                                         EndCase{"AtLimitGoesOn", -250, 0, 0}),
                         [](const auto& test) { return test.param.Name; });

// The player's AutoPlay lasts to the end of the game, not into the next one.
TEST(ScorePartnership, TargetScoreIsTheRulesAndTheEndStopsAutoPlay) {
    ScoringTable t;
    GameState& state = t.Host.State;
    // The first hand brings 60 and 70, both below 100. The second brings 120 and 140, so both
    // teams are past the target and Red wins with the higher score.
    state.Rules.TargetScore = 100;
    state.AutoPlay = true;
    t.SetHand({"3", "3", "4", "3"}, {3, 3, 4, 3});
    ScorePartnership(t.Host);
    EXPECT_FALSE(state.GameOver);
    EXPECT_TRUE(state.AutoPlay);
    t.SetHand({"3", "3", "4", "3"}, {3, 3, 4, 3});
    ScorePartnership(t.Host);
    EXPECT_TRUE(state.GameOver);
    EXPECT_FALSE(state.AutoPlay);
    // Exact bids leave no bags and so no penalty packet, which makes the winner's packet the first
    // one.
    EXPECT_EQ(t.Sink.PacketsTo(5).at(0).Params[0], "2");
}

}  // namespace
}  // namespace trumbello
