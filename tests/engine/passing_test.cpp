/*
 * Follows the passing stage of a hand from the choice of cards to the moment the players are shown
 * what came in. A pass takes cards out of the giver's slots and parks them in the partner's
 * ReceivedCards; the exchange, run here after all four seats have passed, moves them into the
 * hands and opens the first trick. The host passes through its button and the others through
 * client messages, and the tests read the outcome from the state, the view and the packets in the
 * sink.
 */
#include "engine/passing.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using testing_support::TableFixture;

struct PassingFixture : TableFixture {
    // The four hands together hold each card from 1 to 52 exactly once, so every pass in these
    // tests moves a card that has a single owner.
    PassingFixture() {
        state.Rules = TestRules(state.Rules).Passing(3);
        state.Stage = HandStage::Passing();
        GiveHand(1, {27, 28, 1, 2, 3, 40, 41, 42, 14, 15, 16, 17, 18});
        GiveHand(2, {29, 30, 4, 5, 6, 43, 44, 45, 19, 20, 21, 22, 23});
        GiveHand(3, {31, 32, 7, 8, 9, 46, 47, 48, 24, 25, 26, 33, 34});
        GiveHand(4, {35, 36, 10, 11, 12, 49, 50, 51, 52, 13, 37, 38, 39});
    }
};

TEST(PassButton, PassesExactlyThePassCount) {
    PassingFixture f;
    f.state.CurrentSeat = 1;
    // Five slots are chosen where the rule asks for three, so nothing is parked for seat 2 and the
    // turn stays open for another try.
    PressPassButton(f.table, {0, 1, 2, 3, 4});
    EXPECT_EQ(f.state.ReceivedCards[2][1], 0);
    EXPECT_FALSE(f.state.TurnDone);

    // The arguments are slots, not cards: slots 0, 5 and 8 of seat 1 hold 27, 40 and 14. Received
    // cards are stored from index 1, and the emptied slots stay in place as -1.
    PressPassButton(f.table, {0, 5, 8});
    EXPECT_EQ(f.state.ReceivedCards[2][1], 27);
    EXPECT_EQ(f.state.ReceivedCards[2][2], 40);
    EXPECT_EQ(f.state.ReceivedCards[2][3], 14);
    EXPECT_EQ(f.state.Hands[1][0], -1);
    EXPECT_EQ(f.state.Hands[1][5], -1);
    EXPECT_EQ(f.state.CurrentSeat, 3);
    EXPECT_TRUE(f.state.TurnDone);
    EXPECT_EQ(f.view.passButton, "hidden:Pass 3 Across");
}

TEST(Exchange, ReceivedCardsFillTheFreedSlotsAndHandsAreResorted) {
    PassingFixture f;
    f.MakeRemoteHuman(2);
    f.state.CurrentSeat = 1;
    PressPassButton(f.table, {0, 5, 8});  // 27, 40, 14 to seat 2
    // The turn goes 1, 3, 2, 4, so the client passes must arrive in this order; a pass out of turn
    // is refused.
    ASSERT_TRUE(HandleClientPass(f.table, 3, std::vector<Card>{31, 7, 46}));
    ASSERT_TRUE(HandleClientPass(f.table, 2, std::vector<Card>{29, 4, 43}));
    ASSERT_TRUE(HandleClientPass(f.table, 4, std::vector<Card>{35, 10, 49}));
    ExchangePassedCards(f.table);
    EXPECT_EQ(f.state.Stage, HandStage::Tricks(0));
    // Seat 2 gave 29, 4 and 43 and got 27, 40 and 14. The sorted hand runs diamonds, clubs,
    // hearts, spades, rising within each suit.
    const HandArray seat2{27, 30, 5, 6, 40, 44, 45, 14, 19, 20, 21, 22, 23};
    EXPECT_EQ(f.state.Hands[2], seat2);
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(std::count(f.state.Hands[seat].begin(), f.state.Hands[seat].end(), -1), 0);
    }
    const auto packets = f.sink.PacketsTo(2);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets.back().Command, "HERE");
    EXPECT_EQ(packets.back().Params[0], "9999");
    EXPECT_EQ(packets.back().Params[1], "27");
    EXPECT_EQ(packets.back().Params[13], "23");
}

TEST(ShowReceivedCards, RaisesTheHostsCardsAndTellsEachHuman) {
    PassingFixture f;
    f.MakeRemoteHuman(4);
    f.state.ReceivedCards[1] = {0, 29, 4, 43, 0, 0, 0};
    f.state.ReceivedCards[4] = {0, 31, 7, 46, 0, 0, 0};
    // The cards 29, 4 and 43 sit in slots 1, 3 and 7 of this hand, and the view is given those
    // slot numbers rather than the cards.
    f.GiveHand(1, {27, 29, 1, 4, 3, 40, 41, 43, 14, 15, 16, 17, 18});
    ShowReceivedCards(f.table);
    EXPECT_EQ(f.view.raised, (std::vector<int>{1, 3, 7}));
    EXPECT_TRUE(f.state.ReceivedShown);
    EXPECT_TRUE(f.state.TurnDone);
    EXPECT_EQ(f.view.passButton, "OK");
    const auto packets = f.sink.PacketsTo(4);
    ASSERT_EQ(packets.size(), 1U);
    EXPECT_EQ(packets[0].Command, "LOOKIE");
    EXPECT_EQ(packets[0].Params[1], "31");
    EXPECT_EQ(packets[0].Params[3], "46");
    EXPECT_EQ(packets[0].Params[4], "");

    PressPassButton(f.table, {});  // the "OK"
    EXPECT_FALSE(f.state.ReceivedShown);
    EXPECT_EQ(f.view.passButton, "hidden:Pass 3 Across");
}

TEST(ClientPass, RefusesWhatTheSeatMayNotPass) {
    PassingFixture f;
    f.state.CurrentSeat = 3;
    const std::vector<std::pair<int, std::vector<Card>>> refused{
        {2, {29, 4, 43}},   // not its turn
        {3, {31, 7}},       // too few
        {3, {31, 7, 7}},    // the same card twice
        {3, {31, 7, 52}},   // a card it does not hold
        {3, {31, 7, -1}}};  // no card
    for (const auto& [seat, cards] : refused) {
        EXPECT_FALSE(HandleClientPass(f.table, seat, cards));
    }
    // Seat 3 passes to seat 4, so an untouched first entry there shows that no refused pass was
    // stored.
    EXPECT_EQ(f.state.ReceivedCards[4][1], 0);
    // The cards are the ones seat 3 may pass on its turn, which leaves the stage as the reason for
    // the refusal.
    f.state.Stage = HandStage::Bidding();
    EXPECT_FALSE(HandleClientPass(f.table, 3, std::vector<Card>{31, 7, 46}));
}

}  // namespace
}  // namespace trumbello
