/*
 * Checks the functions that sort a bid's text into numeric, nil, team or none of these, and read
 * its number. The rows hold sample numbers, the named bids and some texts that must match nothing.
 * Each row runs through all the functions, so a text that falls into two kinds is noticed.
 */
#include "engine/bid_text.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

struct BidTextCase {
    std::string_view Bid;
    bool Numeric;
    // Also 0 in the rows that are not numeric, so it takes Numeric to tell a real zero bid from
    // NIL.
    int Value;
    bool Nil;
    bool Team;

    // The quotes keep the empty bid visible in failure output.
    friend void PrintTo(const BidTextCase& c, std::ostream* os) { *os << '"' << c.Bid << '"'; }
};

class BidText : public testing::TestWithParam<BidTextCase> {};

TEST_P(BidText, Classifies) {
    const BidTextCase& c = GetParam();
    EXPECT_EQ(IsNumericBid(c.Bid), c.Numeric);
    // A number inside a longer text is not read: "Blind 5" gives 0, not 5.
    EXPECT_EQ(LeadingNumber(c.Bid), c.Value);
    EXPECT_EQ(IsNilBid(c.Bid), c.Nil);
    EXPECT_EQ(IsTeamBid(c.Bid), c.Team);
}

INSTANTIATE_TEST_SUITE_P(EveryBidText, BidText,
                         testing::Values(BidTextCase{"0", true, 0, false, false},
                                         BidTextCase{"1", true, 1, false, false},
                                         BidTextCase{"13", true, 13, false, false},
                                         BidTextCase{"NIL", false, 0, true, false},
                                         BidTextCase{"Blind Nil", false, 0, true, false},
                                         BidTextCase{"Blind 5", false, 0, false, true},
                                         BidTextCase{"Blind 6", false, 0, false, true},
                                         BidTextCase{"Blind Moon", false, 0, false, true},
                                         BidTextCase{"Shoot Moon", false, 0, false, true},
                                         BidTextCase{"TEN for 200", false, 0, false, true},
                                         BidTextCase{"", false, 0, false, false},
                                         BidTextCase{"00", false, 0, false, false},
                                         BidTextCase{"nil", false, 0, false, false},
                                         BidTextCase{"-3", false, 0, false, false}));

}  // namespace
}  // namespace trumbello
