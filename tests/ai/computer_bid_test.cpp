/*
 * Checks the bid text ComputerBid gives for hand-built states with seat 2 to act. Each case pairs
 * a state with the text expected, and several cases reuse one hand and change only the partner's
 * bid, the score or a rule, which shows what moves the bid.
 */
#include "ai/computer_bid.h"

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace trumbello {
namespace {

using testing_ai::Deal;

// Seat 2 bids; its partner is seat 1. Target score 500.
struct BidCase {
    std::string name;
    GameState state;
    // Compared letter by letter, so the spelling and case of a bid such as "TEN for 200" count.
    std::string bid;
};

void PrintTo(const BidCase& bid, std::ostream* out) {
    *out << bid.name;
}

class ComputerBids : public testing::TestWithParam<BidCase> {};

TEST_P(ComputerBids, Text) {
    EXPECT_EQ(ComputerBid(GetParam().state), GetParam().bid);
}

std::string CaseName(const testing::TestParamInfo<BidCase>& info) {
    return info.param.name;
}

// No side honour, hearts short, two low spades: a nil hand.
constexpr std::string_view kNilHand = "2S 3S 2D 3D 4D 5D 6D 7D 2C 3C 4C 2H 3H";
// Three low spades and a heart void: nil-shaped, else worth 2.
constexpr std::string_view kTwoHand = "2S 3S 4S 2D 3D 4D 5D 6D 7D 8D 2C 3C 4C";
// The ace of diamonds, three low spades and a heart void: worth 3.
constexpr std::string_view kThreeHand = "2S 3S 4S AD 2D 3D 4D 5D 6D 7D 2C 3C 4C";
// Both jokers with the ace and the king of spades.
constexpr std::string_view kTopSpades = "BJ LJ AS KS 2D 3D 4D 5D 6D 7D 2C 3C 4C";

Deal NilHand() {
    // Acting returns a reference to the temporary Deal; the move carries its state into the result
    // before the temporary ends. Each call gives a fresh Deal, so one case cannot alter another.
    return std::move(Deal().Hand(2, kNilHand).Acting(2));
}

// At 460 the target is 40 away and the nil hand bids 1. A minimum of 4 makes up what the partner
// left: after a 1 the hand worth 2 bids 4 - 1 = 3, and after a 2 the nil hand bids 4 - 2 = 2.
// Until the partner has bid, the minimum changes nothing. The joker rule alone lifts the same top
// spades from 4 to 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerBids,
    testing::Values(
        BidCase{"PartnersTenFor200IsTakenOver",
                Deal().Hand(2, kNilHand).Bid(1, "TEN for 200").Acting(2), "TEN for 200"},
        BidCase{"PartnersBlind5IsTakenOver", Deal().Hand(2, kNilHand).Bid(1, "Blind 5").Acting(2),
                "Blind 5"},
        BidCase{"WeakHandBidsNil", NilHand(), "NIL"},
        BidCase{"NearTheTargetNoNil", NilHand().Score(1, 460), "1"},
        BidCase{"PartnersOneForbidsNil", NilHand().Bid(1, "1"), "1"},
        BidCase{"PartnersNilForbidsNil", NilHand().Bid(1, "NIL"), "2"},
        BidCase{"WithoutPartnersNilStands", NilHand().WithoutPartners(), "NIL"},
        BidCase{"JokersAndTopSpadesMakeFifteen", Deal().WithJokers().Hand(2, kTopSpades).Acting(2),
                "6"},
        BidCase{"SameCardsWithoutJokersAreAceKing", Deal().Hand(2, kTopSpades).Acting(2), "4"},
        BidCase{"QueenJackTenOfSpadesAddTheTen",
                Deal().Hand(2, "QS JS 10S 2S 2D 3D 4D 5D 6D 7D 2C 3C 4C").Acting(2), "3"},
        BidCase{"ThirteenSpades",
                Deal().Hand(2, "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS").Acting(2), "13"},
        BidCase{"NineSpadesAndTwoAcesCapAtEight",
                Deal().Hand(2, "2S 3S 4S 5S 6S 7S 8S 9S 10S AD AC 2H 3H").Acting(2), "8"},
        BidCase{"MinimumRaisesANilShapedHand",
                Deal().MinimumTeamBid(4).Hand(2, kTwoHand).Bid(1, "1").Acting(2), "3"},
        BidCase{"TwoWithoutMinimum", Deal().Hand(2, kTwoHand).Bid(1, "1").Acting(2), "2"},
        BidCase{"MinimumDropsTheNil", NilHand().MinimumTeamBid(4).Bid(1, "2"), "2"},
        BidCase{"MinimumBeforePartnerBidsRaisesNothing", NilHand().MinimumTeamBid(4), "NIL"},
        BidCase{"PartnerNilRaisesThreeToFour", Deal().Hand(2, kThreeHand).Bid(1, "NIL").Acting(2),
                "4"}),
    CaseName);

}  // namespace
}  // namespace trumbello
