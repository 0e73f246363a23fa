#include "engine/hand_stage.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

// Every number a saved game or a "TURN" may carry names one stage and comes
// back from it; the numbers beyond name none.
TEST(HandStage, NumbersRoundTripAndOthersNameNoStage) {
    for (int number = -2; number <= HandStage::kTricksPerHand; ++number) {
        const auto stage = HandStage::FromNumber(number);
        ASSERT_TRUE(stage.has_value()) << number;
        EXPECT_EQ(stage->Number(), number);
    }
    EXPECT_FALSE(HandStage::FromNumber(-3));
    EXPECT_FALSE(HandStage::FromNumber(HandStage::kTricksPerHand + 1));
}

TEST(HandStage, PhasesAndTheTricksTaken) {
    EXPECT_TRUE(HandStage::Passing().IsPassing());
    EXPECT_FALSE(HandStage::Passing().InPlay());
    EXPECT_TRUE(HandStage::Bidding().IsBidding());
    EXPECT_EQ(HandStage::Bidding().TricksTaken(), 0);

    const HandStage first = HandStage::Tricks(0);
    EXPECT_TRUE(first.IsFirstTrick());
    EXPECT_TRUE(first.TrickUnderWay());
    EXPECT_EQ(first.NextTrick(), HandStage::Tricks(1));

    const HandStage last = HandStage::Tricks(12);
    EXPECT_TRUE(last.TrickUnderWay());
    EXPECT_FALSE(last.HandOver());
    EXPECT_TRUE(last.NextTrick().HandOver());
    EXPECT_FALSE(last.NextTrick().TrickUnderWay());
    EXPECT_EQ(last.NextTrick().NextTrick(), last.NextTrick());  // held at the hand's end
    EXPECT_EQ(HandStage::Tricks(20), HandStage::Tricks(13));
}

}  // namespace
}  // namespace trumbello
