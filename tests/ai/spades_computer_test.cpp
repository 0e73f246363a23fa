#include "ai/spades_computer.h"

#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "computer_turn.h"
#include "engine/table.h"

namespace trumbello {
namespace {

using testing_ai::C;
using testing_ai::Deal;

// Each decision goes through the table's computer player, as the driver asks it.
testing_ai::Played Ask(const GameState& before, void (ComputerPlayer::*decision)(Table&)) {
    SpadesComputer spades;
    return testing_ai::RunDecision(before, [&](Table& table) { (spades.*decision)(table); });
}

// Seat 3 bid nil and is winning the trick; seat 2 plays last. The partnership
// player takes the trick with its king, the solo player gives it to the nil.
TEST(SpadesComputer, PlaysByThePartnershipRule) {
    const GameState partners = Deal().Bid(3, "NIL").Hand(2, "3H KH").Trick(4, "5H 2H 9H");
    GameState solo = partners;
    solo.Rules.PlayWithPartners = 0;
    EXPECT_EQ(Ask(partners, &ComputerPlayer::PlayCard).card, C("KH"));
    EXPECT_EQ(Ask(solo, &ComputerPlayer::PlayCard).card, C("3H"));
}

TEST(SpadesComputer, PassesToThePartner) {
    const GameState before = Deal().PassCount(1).Hand(3, "2D 9D 3C").Acting(3);
    EXPECT_EQ(Ask(before, &ComputerPlayer::Pass).after.ReceivedCards[4][1], C("9D"));
}

TEST(SpadesComputer, BidsForTheActingSeat) {
    SpadesComputer spades;
    std::string bid;
    testing_ai::RunDecision(Deal().Hand(3, "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS").Acting(3),
                            [&](Table& table) { bid = spades.Bid(table); });
    EXPECT_EQ(bid, "13");
}

}  // namespace
}  // namespace trumbello
