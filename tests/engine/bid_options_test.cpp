/*
 * Checks which bids a seat is offered and that the host holds a client to the same offers. The
 * parameterized cases put house rules and a partner's bid into a table, derive seat 1's options
 * from that state and compare them with a written-out list. The BidOptions tests skip the table
 * and hand rules, permission flags and a needed bid straight to MakeBidOptions. The ClientBid
 * tests take the host's end, where a remote seat's bid has to pass turn, stage and offer before it
 * reaches the tally.
 */
#include "engine/bid_options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::TableFixture;

// "Blind Nil, 4..13, NIL" as a list of bids, with ranges written out.
std::vector<std::string> Bids(const std::string& text) {
    std::vector<std::string> bids;
    std::istringstream in(text);
    // std::ws eats the blank after each comma; a blank before a comma would stay part of the bid.
    for (std::string bid; std::getline(in >> std::ws, bid, ',');) {
        const auto dots = bid.find("..");
        if (dots == std::string::npos) {
            bids.push_back(bid);
            continue;
        }
        // Both ends count: "4..13" is cut into 4 and 13 and yields ten bids, "4" to "13".
        for (int n = std::stoi(bid.substr(0, dots)); n <= std::stoi(bid.substr(dots + 2)); ++n)
            bids.push_back(std::to_string(n));
    }
    return bids;
}

const std::string kAllBlind = "Blind Nil, Blind Moon, Blind 6, Blind 5";

struct OfferCase {
    // Becomes the suffix of the generated test name, so it must be unique among the cases and free
    // of blanks and punctuation.
    const char* name;
    HouseRules rules;
    const char* partnerBid;  // the bid of seat 1's partner (seat 2), or of seat 2 without partners
    const char* offered;
    // True in the cases where the partner's bid leaves a needed bid above zero, which also removes
    // the blind bids.
    bool opensWithCardsShown;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the struct's bytes.
void PrintTo(const OfferCase& offer, std::ostream* out) {
    *out << offer.name;
}

class PanelOffers : public testing::TestWithParam<OfferCase> {};

// Seat 1's panel: every bid some press of it makes, in the order blind
// buttons, list, "NIL", "TEN for 200"; the host's check offers the same.
TEST_P(PanelOffers, ForSeatOne) {
    TableFixture f;
    f.state.Rules = ForcePartnerRules(GetParam().rules);
    f.state.Stage = HandStage::Bidding();
    f.state.Tally[2].Bid = GetParam().partnerBid;
    const BidOptions options = BidOptionsFor(f.state, 1);
    const auto expected = Bids(GetParam().offered);
    EXPECT_EQ(options.Offered(), expected);
    EXPECT_EQ(options.OpensWithCardsShown(), GetParam().opensWithCardsShown);
    for (const std::string& bid : expected) EXPECT_TRUE(options.Offers(bid)) << bid;
    // Near misses: numbers out of range, "NIL" in the wrong case, a blind number that does not
    // exist and "1" with a trailing blank. Offers match on the exact text.
    for (const char* bid : {"14", "-1", "", "Nil", "Blind 7", "1 "})
        EXPECT_FALSE(options.Offers(bid)) << bid;
}

// The needed bid is the minimum less the partner's bid: 6 - 2 gives 4..13, 8 - 3 gives 5..13, and
// a partner's NIL takes nothing off, so 5 stays 5. "TEN for 200" ignores that floor (it stays with
// 12 needed) but goes once the partner is above 10. NIL under a minimum needs "Shoot Moon" in the
// list, because its press passes only while the list shows that text; with the moon bid off, NIL
// goes too.
INSTANTIATE_TEST_SUITE_P(
    RulesPermissionsAndNeededBid, PanelOffers,
    testing::Values(
        OfferCase{"FirstOfTeam", HouseRules{}, "",
                  "Blind Nil, Blind Moon, Blind 6, Blind 5, 1..13, Shoot Moon, NIL, TEN for 200",
                  false},
        OfferCase{"PartnerHasBidNoBlindTeamBids", HouseRules{}, "4",
                  "Blind Nil, 1..13, Shoot Moon, NIL, TEN for 200", false},
        OfferCase{"PartnerBidTenKeepsTenForTwoHundred", HouseRules{}, "10",
                  "Blind Nil, 1..13, Shoot Moon, NIL, TEN for 200", false},
        OfferCase{"PartnerBidElevenRefusesTenForTwoHundred", HouseRules{}, "11",
                  "Blind Nil, 1..13, Shoot Moon, NIL", false},
        OfferCase{"PartnerNilStillBlocksBlindTeamBids", HouseRules{}, "NIL",
                  "Blind Nil, 1..13, Shoot Moon, NIL, TEN for 200", false},
        OfferCase{"WithoutPartnersEveryAllowedBid", HouseRules{.PlayWithPartners = 0}, "12",
                  "Blind Nil, Blind Moon, Blind 6, Blind 5, 1..13, Shoot Moon, NIL, TEN for 200",
                  false},
        OfferCase{"NoOneBidsZeroBidsNoBlindFive",
                  HouseRules{.AllowBlind5 = 0, .AllowOneBids = 0, .AllowZeroBids = 1}, "",
                  "Blind Nil, Blind Moon, Blind 6, 2..13, Shoot Moon, 0, NIL, TEN for 200", false},
        OfferCase{"NoSpecialBids",
                  HouseRules{.AllowBlindNil = 0,
                             .AllowBlind6 = 0,
                             .AllowBlind5 = 0,
                             .AllowBlindMoon = 0,
                             .AllowShootMoon = 0,
                             .AllowTenFor200 = 0},
                  "", "1..13, NIL", false},
        OfferCase{"NeededBidHidesBlindsAndLowNumbers",
                  HouseRules{.MinimumTeamBidOn = 1, .MinimumTeamBid = 6}, "2",
                  "4..13, Shoot Moon, NIL, TEN for 200", true},
        OfferCase{"NeededBidRefusesZeroAndNilWithoutShootMoon",
                  HouseRules{.AllowShootMoon = 0,
                             .AllowZeroBids = 1,
                             .MinimumTeamBidOn = 1,
                             .MinimumTeamBid = 8},
                  "3", "5..13, TEN for 200", true},
        OfferCase{"PartnerNilNeedsTheWholeMinimum",
                  HouseRules{.MinimumTeamBidOn = 1, .MinimumTeamBid = 5}, "NIL",
                  "5..13, Shoot Moon, NIL, TEN for 200", true},
        OfferCase{"TenForTwoHundredBelowTheNeededBid",
                  HouseRules{.MinimumTeamBidOn = 1, .MinimumTeamBid = 13}, "1",
                  "12..13, Shoot Moon, NIL, TEN for 200", true},
        OfferCase{"NeededOneRefusesZeroButNotOne",
                  HouseRules{.AllowZeroBids = 1, .MinimumTeamBidOn = 1, .MinimumTeamBid = 13}, "12",
                  "1..13, Shoot Moon, NIL", true},
        OfferCase{"PartnerAboveTheMinimumNeedsNothing",
                  HouseRules{.AllowZeroBids = 1, .MinimumTeamBidOn = 1, .MinimumTeamBid = 4}, "6",
                  "Blind Nil, 1..13, Shoot Moon, 0, NIL, TEN for 200", false},
        OfferCase{"MinimumBeforeThePartnerBidsNeedsNothing",
                  HouseRules{.MinimumTeamBidOn = 1, .MinimumTeamBid = 4}, "",
                  "Blind Nil, Blind Moon, Blind 6, Blind 5, 1..13, Shoot Moon, NIL, TEN for 200",
                  false},
        OfferCase{
            "MinimumIsNotPlayedWithoutPartners",
            HouseRules{.PlayWithPartners = 0, .MinimumTeamBidOn = 1, .MinimumTeamBid = 8}, "2",
            "Blind Nil, Blind Moon, Blind 6, Blind 5, 1..13, Shoot Moon, NIL, TEN for 200", false}),
    [](const testing::TestParamInfo<OfferCase>& offer) { return offer.param.name; });

// What the panel shows: the list by house rules only (a number below the
// needed bid is listed but refused), the blind buttons before "Show Cards".
TEST(BidOptions, ButtonsOfTheTwoPanelStates) {
    const HouseRules rules{.AllowBlind6 = 0, .AllowTenFor200 = 0, .AllowOneBids = 0};
    // One blind button is lost to the cleared permission at index 2 and Blind 6 to the house rule,
    // which leaves two of the four face down.
    const BidOptions open = MakeBidOptions(rules, {0, 1, 0, 1, 1, 1}, 0);
    EXPECT_EQ(open.List, Bids("2..13, Shoot Moon"));
    using States = BidOptions::ButtonStates;
    EXPECT_EQ(open.FaceDown, (States{false, true, false, false, true, false, false}));
    EXPECT_EQ(open.FaceUp, (States{true, false, false, false, false, true, false}));

    const HouseRules minimum{.MinimumTeamBidOn = 1, .MinimumTeamBid = 6};
    // A needed bid of 4 is what a partner's 2 leaves of a minimum of 6.
    const BidOptions needed = MakeBidOptions(minimum, {0, 0, 0, 1, 0, 0}, 4);
    EXPECT_EQ(needed.List, Bids("1..13, Shoot Moon"));
    EXPECT_EQ(needed.FaceDown, States{});
    EXPECT_EQ(needed.FaceUp, (States{true, false, false, false, false, true, true}));
    EXPECT_EQ(MakeBidOptions(HouseRules{}, {0, 1, 1, 1, 1, 1}, 4).NeededBid, 0);  // minimum off
}

// A press is judged with the list's text: the minimum team bid lets any
// button through while the list shows "Shoot Moon".
TEST(BidOptions, PressesUnderTheMinimumTeamBid) {
    const HouseRules rules{.MinimumTeamBidOn = 1, .MinimumTeamBid = 6};
    const BidOptions options = MakeBidOptions(rules, {0, 0, 0, 1, 0, 0}, 4);
    EXPECT_FALSE(options.Accepts(BidButton::Bid, "3"));
    EXPECT_TRUE(options.Accepts(BidButton::Bid, "4"));
    EXPECT_TRUE(options.Accepts(BidButton::Bid, "Shoot Moon"));
    EXPECT_FALSE(options.Accepts(BidButton::Nil, "4"));
    EXPECT_TRUE(options.Accepts(BidButton::Nil, "Shoot Moon"));
    // This button ignores the list's number: 2 is below the needed 4, yet the press stands.
    EXPECT_TRUE(options.Accepts(BidButton::TenFor200, "2"));
    EXPECT_FALSE(options.Accepts(BidButton::BlindNil, "Shoot Moon"));  // hidden with the blinds
    EXPECT_FALSE(options.Accepts(BidButton::Bid, "14"));               // not in the list

    // With the moon bid off the list has no "Shoot Moon" entry, so naming it no longer gets NIL
    // past the minimum.
    const HouseRules noMoon{.AllowShootMoon = 0, .MinimumTeamBidOn = 1, .MinimumTeamBid = 6};
    EXPECT_FALSE(
        MakeBidOptions(noMoon, {0, 0, 0, 1, 0, 0}, 4).Accepts(BidButton::Nil, "Shoot Moon"));
    // Index 3 is the permission for "TEN for 200"; once cleared it refuses the press, though the
    // list's 4 meets the needed bid.
    EXPECT_FALSE(MakeBidOptions(rules, {0, 0, 0, 0, 0, 0}, 4).Accepts(BidButton::TenFor200, "4"));
}

TEST(ClientBid, AcceptedOnlyFromTheSeatToActAndOnlyAnOfferedBid) {
    TableFixture f;
    f.MakeRemoteHuman(3);
    f.state.Stage = HandStage::Bidding();
    f.state.CurrentSeat = 3;
    // Seat 4 is seat 3's partner. Its 5 rules out blind team bids but, being no more than 10,
    // leaves "TEN for 200" open.
    f.state.Tally[4].Bid = "5";
    EXPECT_FALSE(HandleClientBid(f.table, 4, "4"));        // not its turn
    EXPECT_FALSE(HandleClientBid(f.table, 3, "Blind 6"));  // partner has bid
    EXPECT_FALSE(HandleClientBid(f.table, 3, "14"));       // no such bid
    EXPECT_FALSE(HandleClientBid(f.table, 3, "0"));        // zero bids are off
    // The turn stays with seat 3, so the stage alone refuses the next bid.
    f.state.Stage = HandStage::Tricks(0);
    EXPECT_FALSE(HandleClientBid(f.table, 3, "4"));  // play has begun
    f.state.Stage = HandStage::Bidding();
    EXPECT_TRUE(HandleClientBid(f.table, 3, "TEN for 200"));
    // The team bid replaces the 5 the partner had already made.
    EXPECT_EQ(f.state.Tally[4].Bid, "TEN for 200");
    EXPECT_EQ(f.state.CurrentSeat, 2);
}

TEST(ClientBid, PartnersTeamBidUncoversTheHostsHand) {
    TableFixture f;
    f.MakeRemoteHuman(2);
    f.state.Stage = HandStage::Bidding();
    f.state.CurrentSeat = 2;
    // The bid is copied to seat 1 without a press on the host's own panel, so accepting it must
    // also turn that hand up.
    EXPECT_TRUE(HandleClientBid(f.table, 2, "Blind Moon"));
    EXPECT_EQ(f.state.Tally[1].Bid, "Blind Moon");
    EXPECT_EQ(f.view.faceUp, 1);
}

}  // namespace
}  // namespace trumbello
