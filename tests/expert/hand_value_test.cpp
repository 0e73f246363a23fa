/*
 * Checks the search's scoring of a finished hand against the engine's. Each round puts the same
 * random bids and trick counts through both and compares the points, by sides in even rounds and
 * seat by seat in odd ones. A second test pins the cost of bags by hand-worked sums.
 */
#include "ai/expert/hand_value.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/scoring.h"
#include "engine/scoring_fixture.h"
#include "support/test_rules.h"

namespace trumbello::expert {
namespace {

using testing_support::TestRules;

const std::vector<std::string> kBids{"0",       "1",          "3",          "5",
                                     "13",      "NIL",        "Blind Nil",  "Blind 5",
                                     "Blind 6", "Blind Moon", "Shoot Moon", "TEN for 200"};

// Random bids and tricks, scored by the engine and by the search's tables:
// without sandbagging the points must be the same.
TEST(HandValue, ScoresAsTheEngineDoes) {
    std::mt19937 random(13);
    for (int round = 0; round < 600; ++round) {
        // The remainders by 2 and by 3 are independent, so six rounds in a row meet both settings
        // of each rule in every pairing.
        const bool partners = round % 2 == 0;
        scoring_test::ScoringTable table;
        HouseRules& rules = table.Host.State.Rules;
        rules.PlayWithPartners = partners ? 1 : 0;
        rules.CountBagsWonByNil = round % 3 == 0 ? 0 : 1;
        SeatBids bids;
        std::array<int, 4> caught{};
        // The last seat takes what is left, so the tricks always add up to 13: draws of 5, 4 and 1
        // leave it 3.
        int left = 13;
        for (std::size_t s = 0; s < 4; ++s) {
            bids[s] =
                kBids[std::uniform_int_distribution<std::size_t>(0, kBids.size() - 1)(random)];
            caught[s] = s == 3 ? left : std::uniform_int_distribution(0, left)(random);
            left -= caught[s];
        }
        table.SetHand(bids, caught);
        const std::array<std::uint8_t, 4> tricks{
            static_cast<std::uint8_t>(caught[0]), static_cast<std::uint8_t>(caught[1]),
            static_cast<std::uint8_t>(caught[2]), static_cast<std::uint8_t>(caught[3])};
        const HandValue value(rules, bids);
        if (partners) {
            ScorePartnership(table.Host);
            // The engine counts seats from 1 and the search from 0, so search seats 0 and 1 are
            // the side read at HandPoints[1], and seats 2 and 3 the side at HandPoints[3].
            const int blue = table.Host.State.HandPoints[1];
            const int red = table.Host.State.HandPoints[3];
            EXPECT_EQ(TeamWorth(rules, bids[0], bids[1], caught[0], caught[1]), blue);
            EXPECT_EQ(value.TeamPoints(1, caught[2], caught[3]), red);
            EXPECT_EQ(value.Utility(tricks, 3), red - blue);
            EXPECT_EQ(OutcomeUtility(rules, bids, tricks, 0), blue - red);
        } else {
            ScoreIndividual(table.Host);
            for (int s = 0; s < 4; ++s) {
                EXPECT_EQ(value.SeatPoints(s, caught[static_cast<std::size_t>(s)]),
                          table.Host.State.HandPoints[s + 1])
                    << bids[static_cast<std::size_t>(s)] << " with "
                    << caught[static_cast<std::size_t>(s)];
            }
            // The engine's points do not enter here: the two ways the search rates a hand are held
            // against each other.
            EXPECT_FLOAT_EQ(value.Utility(tricks, 2), OutcomeUtility(rules, bids, tricks, 2));
        }
    }
}

TEST(HandValue, EveryBagCostsItsShareOfThePenaltyWithSandbagging) {
    const HouseRules rules = TestRules().Bags(10, 100);
    const SeatBids bids{"3", "2", "4", "4"};
    // Bid 5, took 7: 50 for the bid, 2 for the bags, less 100 / 10 for each bag, giving 32.
    EXPECT_EQ(TeamWorth(rules, "3", "2", 4, 3), 50 + 2 - 2 * 10);
    const HandValue value(rules, bids);
    // Three tricks against a bid of 8 lose the 80 and leave no bags to charge.
    EXPECT_EQ(value.TeamPoints(1, 2, 1), -80);
}

}  // namespace
}  // namespace trumbello::expert
