#pragma once

#include "engine/house_rules.h"

namespace trumbello::testing_support {

// House rules for a test: the defaults (or `base`) with the changes the test
// names, each setting the fields that go together, as in
//     state.Rules = TestRules().Passing(2).Target(200);
// A value: each change gives new rules and leaves these as they were.
class TestRules {
  public:
    constexpr TestRules() = default;
    constexpr explicit TestRules(const HouseRules& base) : rules_(base) {}

    constexpr TestRules WithoutPartners() const { return Partners(false); }
    constexpr TestRules Partners(bool on) const {
        return With([on](HouseRules& r) { r.PlayWithPartners = on; });
    }
    // Passing on, `count` cards each way.
    constexpr TestRules Passing(int count) const {
        return With([count](HouseRules& r) {
            r.PassingOn = 1;
            r.PassCount = count;
        });
    }
    constexpr TestRules Target(int score) const {
        return With([score](HouseRules& r) { r.TargetScore = score; });
    }
    constexpr TestRules Jokers(bool on = true) const {
        return With([on](HouseRules& r) { r.UseJokers = on; });
    }
    // The minimum team bid on, at `bid`.
    constexpr TestRules MinimumTeamBid(int bid) const {
        return With([bid](HouseRules& r) {
            r.MinimumTeamBidOn = 1;
            r.MinimumTeamBid = bid;
        });
    }
    // Sandbagging on or off, with the bag limit and penalty as they are.
    constexpr TestRules Sandbagging(bool on) const {
        return With([on](HouseRules& r) { r.SandbaggingOn = on; });
    }
    // Sandbagging on: `limit` bags cost `penalty` points.
    constexpr TestRules Bags(int limit, int penalty) const {
        return With([limit, penalty](HouseRules& r) {
            r.SandbaggingOn = 1;
            r.BagLimit = limit;
            r.BagPenaltyPoints = penalty;
        });
    }
    constexpr TestRules Overtricks(int value) const {
        return With([value](HouseRules& r) { r.OvertrickValue = value; });
    }
    constexpr TestRules BagsWonByNilCount(bool on) const {
        return With([on](HouseRules& r) { r.CountBagsWonByNil = on; });
    }
    constexpr TestRules HighBidderLeads() const {
        return With([](HouseRules& r) { r.HighBidderLeads = 1; });
    }
    constexpr TestRules ZeroBids(bool on) const {
        return With([on](HouseRules& r) { r.AllowZeroBids = on; });
    }
    constexpr TestRules OneBids(bool on) const {
        return With([on](HouseRules& r) { r.AllowOneBids = on; });
    }
    constexpr TestRules BlindNil(bool on) const {
        return With([on](HouseRules& r) { r.AllowBlindNil = on; });
    }
    // No blind bids, no moon and no "TEN for 200": no hand is then worth 300
    // points or costs 250.
    constexpr TestRules NoSpecialBids() const {
        return With([](HouseRules& r) {
            r.AllowBlindNil = 0;
            r.AllowBlind6 = 0;
            r.AllowBlind5 = 0;
            r.AllowBlindMoon = 0;
            r.AllowShootMoon = 0;
            r.AllowTenFor200 = 0;
        });
    }

    // Implicit: the built rules go wherever rules do.
    constexpr operator HouseRules() const { return rules_; }

  private:
    template <typename Change>
    constexpr TestRules With(Change change) const {
        TestRules next = *this;
        change(next.rules_);
        return next;
    }

    HouseRules rules_;
};

}  // namespace trumbello::testing_support
