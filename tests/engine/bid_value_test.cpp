/*
 * Runs each bid text through IsNumericBid and NumericBid, which must agree: a text that is not
 * numeric is worth 0, even when it holds digits.
 */
#include "engine/bid_value.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

struct BidValueCase {
    std::string_view Bid;
    bool Numeric;
    int Value;

    friend void PrintTo(const BidValueCase& c, std::ostream* os) { *os << '"' << c.Bid << '"'; }
};

class BidValue : public testing::TestWithParam<BidValueCase> {};

TEST_P(BidValue, ReadsTheLeadingNumber) {
    EXPECT_EQ(IsNumericBid(GetParam().Bid), GetParam().Numeric) << GetParam().Bid;
    EXPECT_EQ(NumericBid(GetParam().Bid), GetParam().Value) << GetParam().Bid;
}

// The named bids have no value here, so "TEN for 200" gives 0, not 10 or 200. "00" does not pass
// as numeric, and "-3" gives 0 rather than a negative number.
INSTANTIATE_TEST_SUITE_P(
    EveryBidText, BidValue,
    testing::Values(BidValueCase{"0", true, 0}, BidValueCase{"1", true, 1},
                    BidValueCase{"13", true, 13}, BidValueCase{"NIL", false, 0},
                    BidValueCase{"Blind Nil", false, 0}, BidValueCase{"Blind 5", false, 0},
                    BidValueCase{"Blind 6", false, 0}, BidValueCase{"Blind Moon", false, 0},
                    BidValueCase{"Shoot Moon", false, 0}, BidValueCase{"TEN for 200", false, 0},
                    BidValueCase{"", false, 0}, BidValueCase{"00", false, 0},
                    BidValueCase{"-3", false, 0}));

}  // namespace
}  // namespace trumbello
