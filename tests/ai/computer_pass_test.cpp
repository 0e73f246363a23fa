/*
 * Runs the computer's pass decision on hand-built deals and checks which slots leave the hand,
 * where they land with the partner, and how the turn is closed.
 */
#include "ai/computer_pass.h"

#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "computer_turn.h"

namespace trumbello {
namespace {

using testing_ai::C;
using testing_ai::Deal;

// Seat 2 passes to seat 1; the hand's first card in display order stays.
TEST(ComputerPass, PassesTheCardsAfterTheFirstSlot) {
    // The hand is held as 2D 5D 9D 3C KH AS, diamonds before clubs, so a pass of two takes slots 1
    // and 2.
    const GameState before = Deal().PassCount(2).Hand(2, "3C 9D 2D 5D KH AS").Acting(2);
    const testing_ai::Played played = testing_ai::RunDecision(before, ComputerPass);
    const GameState& after = played.after;
    EXPECT_EQ(after.ReceivedCards[1][1], C("5D"));
    EXPECT_EQ(after.ReceivedCards[1][2], C("9D"));
    EXPECT_EQ(after.ReceivedCards[1][3], 0);
    EXPECT_EQ(after.Hands[2][0], C("2D"));
    // Passed slots are marked -1 and the rest do not close up, so 3C is still in slot 3.
    EXPECT_EQ(after.Hands[2][1], -1);
    EXPECT_EQ(after.Hands[2][2], -1);
    EXPECT_EQ(after.Hands[2][3], C("3C"));
    EXPECT_EQ(after.CurrentSeat, 4);
    EXPECT_TRUE(after.TurnDone);
    EXPECT_EQ(played.traces, (std::vector<std::string>{"Passing Turn!", "Passing Turn!"}));
}

TEST(ComputerPass, WithoutDiamondsTheSecondClubGoes) {
    const GameState before = Deal().PassCount(1).Hand(4, "8C 4C KH 2S").Acting(4);
    const GameState after = testing_ai::RunDecision(before, ComputerPass).after;
    EXPECT_EQ(after.ReceivedCards[3][1], C("8C"));
    EXPECT_EQ(after.Hands[4][0], C("4C"));
}

}  // namespace
}  // namespace trumbello
