/*
 * Tests bidding from the permission flags through to the recorded bid and the choice of leader.
 * ComputeBidPermissions and CopyTeamBid work for the seat in CurrentSeat, while RecordBid takes a
 * bid already in the tally and passes it on to the view and to remote humans. LocalBid covers a
 * press by the player at this machine, which can fail on the panel's rules or on the player's own
 * answer to a prompt; on a client it also sends the bid to the host. Its host-side tests start
 * from AtLocalBid, with the house rules set beforehand.
 */
#include "engine/bidding.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using testing_support::TableFixture;

TEST(BidPermissions, BlindTeamBidsOnlyForATeamsFirstBidder) {
    TableFixture f;
    // Seat 2's partner is seat 1, whose bid is changed step by step below.
    f.state.CurrentSeat = 2;
    ComputeBidPermissions(f.state);
    EXPECT_EQ(f.state.BidPermissions, (BidPermissionFlags{0, 1, 1, 1, 1, 1}));

    f.state.Tally[1].Bid = "4";
    ComputeBidPermissions(f.state);
    // Index 3, "TEN for 200", is the one flag that outlives a partner's 4; a partner's 11 clears
    // it too.
    EXPECT_EQ(f.state.BidPermissions, (BidPermissionFlags{0, 0, 0, 1, 0, 0}));

    f.state.Tally[1].Bid = "11";
    ComputeBidPermissions(f.state);
    EXPECT_EQ(f.state.BidPermissions[3], 0);

    // The partner's 11 is still in the tally, so the returning flags show that it does not count
    // without partners.
    f.state.Rules.PlayWithPartners = 0;
    ComputeBidPermissions(f.state);
    EXPECT_EQ(f.state.BidPermissions, (BidPermissionFlags{0, 1, 1, 1, 1, 1}));
}

TEST(CopyTeamBid, CopiesOnlyTeamBidsAndOnlyWithPartners) {
    TableFixture f;
    f.state.CurrentSeat = 4;
    f.state.Tally[3].Bid = "5";
    EXPECT_FALSE(CopyTeamBid(f.state));
    EXPECT_EQ(f.state.Tally[4].Bid, "");
    f.state.Tally[3].Bid = "Blind Moon";
    EXPECT_TRUE(CopyTeamBid(f.state));
    EXPECT_EQ(f.state.Tally[4].Bid, "Blind Moon");

    f.state.Rules.PlayWithPartners = 0;
    // Removes the bid copied above, which would otherwise fail the last check.
    f.state.Tally[4].Bid.clear();
    EXPECT_FALSE(CopyTeamBid(f.state));
    EXPECT_EQ(f.state.Tally[4].Bid, "");
}

TEST(RecordBid, ShowsTheMarkerAndTellsEveryHuman) {
    TableFixture f;
    f.MakeRemoteHuman(3);
    // RecordBid is given just the seat, so the bid has to be in the tally before the call.
    f.state.Tally[2].Bid = "TEN for 200";
    RecordBid(f.table, 2);
    EXPECT_EQ(f.view.bidLabels[2], "Bid:TEN for 200 Caught:0");
    // A marker reads seat, bid, font size; 11 is what BidFontSize gives for this text.
    EXPECT_EQ(f.view.markers, (std::vector<std::string>{"2:TEN for 200:11"}));
    const auto packets = f.sink.PacketsTo(3);
    ASSERT_EQ(packets.size(), 1U);
    EXPECT_EQ(packets[0].Command, "BIDINFO");
    EXPECT_EQ(packets[0].Params[0], "Bid:TEN for 200 Caught:0");
    EXPECT_EQ(packets[0].Params[1], "2");
    EXPECT_EQ(packets[0].Params[2], "TEN for 200");
}

TEST(BidFontSize, ByBid) {
    // Longer texts get smaller type: 25 up to three characters, 15 for seven to nine, 13 for ten
    // and 11 for eleven.
    const std::vector<std::pair<std::string, int>> cases{
        {"Blind Nil", 15},  {"NIL", 25},        {"Blind 5", 15},     {"Blind 6", 15},
        {"Blind Moon", 13}, {"Shoot Moon", 13}, {"TEN for 200", 11}, {"7", 25}};
    for (const auto& [bid, size] : cases) EXPECT_EQ(BidFontSize(bid), size) << bid;
}

struct HighBidderCase {
    const char* name;
    // Index 0 is seat 1.
    std::array<const char*, 4> bids;
    int leader;
};

class FindHighBidderCases : public testing::TestWithParam<HighBidderCase> {};

TEST_P(FindHighBidderCases, ChoosesTheFirstLeader) {
    TableFixture f;
    f.state.CurrentSeat = f.state.TrickLeader = 3;  // the hand's starter
    for (int seat = 1; seat <= 4; ++seat) f.state.Tally[seat].Bid = GetParam().bids[seat - 1];
    FindHighBidder(f.state);
    EXPECT_EQ(f.state.TrickLeader, GetParam().leader);
    EXPECT_EQ(f.state.CurrentSeat, GetParam().leader);
}

// A tie goes to the lower seat even against the starter: 3, 5, 5, 2 picks seat 2 although seat 3
// starts. "Shoot Moon" beats 12 as 13, "TEN for 200" ties with a plain 10, and "Blind 6" beats 5.
// With nothing but nil bids the starter keeps the lead.
INSTANTIATE_TEST_SUITE_P(
    Bids, FindHighBidderCases,
    testing::Values(HighBidderCase{"TieGoesToLowerSeat", {"3", "5", "5", "2"}, 2},
                    HighBidderCase{"AllNilStarterLeads", {"NIL", "NIL", "Blind Nil", "NIL"}, 3},
                    HighBidderCase{"MoonCountsThirteen", {"12", "Shoot Moon", "5", "2"}, 2},
                    HighBidderCase{"TenForTwoHundredCountsTen", {"9", "2", "TEN for 200", "10"}, 3},
                    HighBidderCase{"BlindSixCountsSix", {"5", "Blind 6", "4", "Blind 6"}, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The host's player at its bidding turn, partner (seat 2) already bid `partnerBid`.
TableFixture& AtLocalBid(TableFixture& f, const std::string& partnerBid) {
    // The order matters: the permissions are worked out for CurrentSeat from the partner's bid,
    // and the needed bid from that bid and the minimum, so both calls follow the assignments.
    f.state.Stage = HandStage::Bidding();
    f.state.CurrentSeat = 1;
    f.state.Tally[2].Bid = partnerBid;
    ComputeBidPermissions(f.state);
    f.state.NeededBid = NeededBidFor(f.state, 1);
    return f;
}

TEST(LocalBid, MinimumTeamBidRefusesLowBids) {
    TableFixture f;
    f.state.Rules = TestRules(f.state.Rules).MinimumTeamBid(6);
    AtLocalBid(f, "2");
    // 6 - 2 = 4, so 3 is refused and 4 is the lowest number that passes.
    EXPECT_EQ(f.state.NeededBid, 4);
    EXPECT_FALSE(LocalBid(f.table, BidButton::Bid, "3"));
    EXPECT_FALSE(LocalBid(f.table, BidButton::Nil, "2"));
    EXPECT_EQ(f.state.Tally[1].Bid, "");
    EXPECT_TRUE(LocalBid(f.table, BidButton::Bid, "4"));
    EXPECT_EQ(f.state.Tally[1].Bid, "4");
    EXPECT_EQ(f.state.CurrentSeat, 3);
    EXPECT_TRUE(f.state.TurnDone);
    EXPECT_EQ(f.view.bidLabels[1], "Bid:4 Caught:0");

    for (const auto& [button, list] :
         {std::pair{BidButton::Bid, "Shoot Moon"}, std::pair{BidButton::TenFor200, "2"},
          std::pair{BidButton::Nil, "Shoot Moon"}}) {
        // An accepted press ends the turn, so each of the three presses needs a table of its own.
        TableFixture g;
        g.state.Rules = TestRules(g.state.Rules).MinimumTeamBid(6);
        AtLocalBid(g, "2");
        EXPECT_TRUE(LocalBid(g.table, button, list)) << list;
    }
}

TEST(LocalBid, PartnerNilNeedsTheWholeMinimum) {
    TableFixture f;
    f.state.Rules = TestRules(f.state.Rules).MinimumTeamBid(5);
    AtLocalBid(f, "NIL");
    // A nil bid adds nothing to the team's total: 5 - 0 = 5.
    EXPECT_EQ(f.state.NeededBid, 5);
}

TEST(LocalBid, TenForTwoHundredRefusedAfterPartnersEleven) {
    TableFixture f;
    AtLocalBid(f, "11");
    EXPECT_FALSE(LocalBid(f.table, BidButton::TenFor200, "2"));
    EXPECT_EQ(f.state.Tally[1].Bid, "");
}

TEST(LocalBid, RefusesAPressThePanelDoesNotOffer) {
    TableFixture f;
    // With one bids off the list starts at 2. That press still succeeds at the end because a
    // refusal leaves the turn open.
    f.state.Rules = TestRules(f.state.Rules).BlindNil(false).OneBids(false);
    AtLocalBid(f, "4");
    EXPECT_FALSE(LocalBid(f.table, BidButton::Blind6, "2"));    // partner has bid
    EXPECT_FALSE(LocalBid(f.table, BidButton::BlindNil, "2"));  // house rule
    EXPECT_FALSE(LocalBid(f.table, BidButton::Bid, "1"));       // not in the list
    EXPECT_EQ(f.state.Tally[1].Bid, "");
    EXPECT_TRUE(LocalBid(f.table, BidButton::Bid, "2"));
}

TEST(LocalBid, TeamBidBindsThePartner) {
    TableFixture f;
    f.MakeRemoteHuman(2);
    AtLocalBid(f, "4");
    EXPECT_TRUE(LocalBid(f.table, BidButton::Bid, "Shoot Moon"));
    EXPECT_EQ(f.state.Tally[1].Bid, "Shoot Moon");
    EXPECT_EQ(f.state.Tally[2].Bid, "Shoot Moon");
    // One packet for each partner, since seat 2's earlier 4 is replaced as well.
    EXPECT_EQ(f.sink.CommandsTo(2), (std::vector<std::string>{"BIDINFO", "BIDINFO"}));
}

TEST(LocalBid, WithoutPartnersATeamBidIsTheSeatsAlone) {
    TableFixture f;
    f.state.Rules.PlayWithPartners = 0;
    AtLocalBid(f, "");
    EXPECT_TRUE(LocalBid(f.table, BidButton::TenFor200, ""));
    EXPECT_EQ(f.state.Tally[1].Bid, "TEN for 200");
    EXPECT_EQ(f.state.Tally[2].Bid, "");
}

TEST(LocalBid, VerifyBidsAsksFirst) {
    TableFixture f;
    f.table.VerifyBids = 1;
    f.prompts.answer = false;
    AtLocalBid(f, "");
    EXPECT_FALSE(LocalBid(f.table, BidButton::BlindNil, ""));
    // Read before the second press, which may ask again.
    EXPECT_EQ(f.prompts.questions,
              (std::vector<std::string>{"Are you sure you want to bid Blind Nil?"}));
    f.prompts.answer = true;
    EXPECT_TRUE(LocalBid(f.table, BidButton::BlindNil, ""));
    EXPECT_EQ(f.state.Tally[1].Bid, "Blind Nil");
}

TEST(LocalBid, ClientSendsItsBidToTheHost) {
    TableFixture f;
    f.BecomeClient(3);
    f.state.CurrentSeat = 3;
    EXPECT_TRUE(LocalBid(f.table, BidButton::Bid, "7"));
    // The client fills in its own tally at once, without a reply from the host.
    EXPECT_EQ(f.state.Tally[3].Bid, "7");
    const auto packets = f.sink.PacketsTo(0);
    ASSERT_EQ(packets.size(), 1U);
    EXPECT_EQ(packets[0].Command, "MYBID");
    EXPECT_EQ(packets[0].Text, "7");
}

}  // namespace
}  // namespace trumbello
