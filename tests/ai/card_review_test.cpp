// The review of a recorded hand marks each card that cost its side tricks,
// with the card that would have kept them, for every seat.

#include "ai/solver/card_review.h"

#include <gtest/gtest.h>

#include "support/three_tricks.h"

namespace trumbello {
namespace {

using namespace testing_support;

TEST(CardReview, MarksTheCardsThatCostATrickWithTheBestCardInstead) {
    const HandRecord hand = ThreeTricks();
    solver::Solver solver(10);
    std::vector<solver::CardReview> reviews;
    for (std::size_t i = 0; i < hand.Plays.size(); ++i) {
        const auto review = solver::ReviewCard(solver, hand, i);
        ASSERT_TRUE(review.has_value()) << "card " << i;
        EXPECT_EQ(review->Seat, hand.Plays[i].Seat);
        EXPECT_EQ(review->Played, hand.Plays[i].Played);
        reviews.push_back(*review);
    }
    // Seat 1's club lead: two tricks before, one after; either top heart kept both.
    EXPECT_EQ(reviews[0], (solver::CardReview{1, kC2, 2, 1, kHK}));
    // Seat 4's heart lead: its side's last trick thrown away; the king of clubs kept it.
    EXPECT_EQ(reviews[4], (solver::CardReview{4, kH2, 1, 0, kCK}));
    for (const std::size_t i : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(reviews[i].Cost(), 0) << "card " << i;
        EXPECT_EQ(reviews[i].Best, kNoCard) << "card " << i;
    }
    // Each count is the side's own: seats 3 and 4 could take the club trick
    // and the king of clubs; after seat 4's heart, seats 1 and 2 take both tricks left.
    EXPECT_EQ(reviews[1].Before, 2);
    EXPECT_EQ(reviews[5].Before, 2);
    EXPECT_EQ(reviews[5].After, 2);
}

TEST(CardReview, ARecordBrokenOrCutShortHasNoReview) {
    HandRecord hand = ThreeTricks();
    solver::Solver solver(10);
    EXPECT_FALSE(solver::ReviewCard(solver, hand, 12).has_value());
    hand.Plays[1] = {3, kH3};  // a heart on a club lead while holding a club
    EXPECT_TRUE(solver::ReviewCard(solver, hand, 0).has_value());
    EXPECT_FALSE(solver::ReviewCard(solver, hand, 1).has_value());
    EXPECT_FALSE(solver::ReviewCard(solver, hand, 5).has_value());
    hand = ThreeTricks();
    hand.Plays[1] = {2, kC4};  // out of turn
    EXPECT_FALSE(solver::ReviewCard(solver, hand, 3).has_value());
}

}  // namespace
}  // namespace trumbello
