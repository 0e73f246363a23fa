/*
 * Turns bids and tricks won into one number for the search: the points of a seat's side, less an
 * expected price for its bags, measured against the opposition. OutcomeUtility scores a single
 * result directly, which suits a search whose bids change from candidate to candidate. HandValue
 * is for fixed bids: its constructor scores the possible trick counts once, and Utility then just
 * looks them up. Both use the same scoring helpers and finish in Difference, so they agree on what
 * a result is worth.
 */
#include "ai/expert/hand_value.h"

#include "engine/bid_text.h"
#include "engine/contract_score.h"

namespace trumbello::expert {
namespace {

float BagCost(const HouseRules& rules) {
    // A limit of zero or less also ends here, which keeps the division below from dividing by
    // zero.
    if (rules.SandbaggingOn != 1 || rules.BagLimit <= 0) return 0.0f;
    // Spreads the penalty evenly over the bags that bring it on: 100 points at a limit of 10 makes
    // each bag cost 10, even if the limit is not reached in this hand.
    return static_cast<float>(rules.BagPenaltyPoints) / static_cast<float>(rules.BagLimit);
}

float Worth(const ContractScore& score, float bagCost) {
    // At a cost of 10 per bag, 63 points with 3 bags are worth 63 - 30 = 33.
    return static_cast<float>(score.Points) - bagCost * static_cast<float>(score.Bags);
}

// A seat playing alone: its contract against its own tricks.
ContractScore SeatScore(const std::string& bid, int tricks, const HouseRules& rules) {
    if (IsNumericBid(bid))
        return ScoreNumericContract(LeadingNumber(bid), tricks, rules.OvertrickValue);
    if (const auto special = ScoreSpecialContract(bid, tricks, rules.OvertrickValue))
        return *special;
    if (const auto nil = ScoreNilContract(bid, tricks))
        return {nil->Points, rules.CountBagsWonByNil == 1 ? nil->Bags : 0};
    return {};
}

// A partnership: both numeric bids count together; a special bid of either
// partner sets the points; beside a nil each seat's own contract counts alone.
ContractScore TeamScore(const std::string& a, const std::string& b, int tricksA, int tricksB,
                        const HouseRules& rules) {
    // Tricks are pooled for joint contracts, but the separate counts are still needed when a
    // partner bid nil.
    const int tricks = tricksA + tricksB;
    if (IsNumericBid(a) && IsNumericBid(b))
        return ScoreNumericContract(LeadingNumber(a) + LeadingNumber(b), tricks,
                                    rules.OvertrickValue);
    ContractScore team;
    // The loop runs over the kinds of special bid, not over the partners, so the same special bid
    // from both is scored once, against the team's tricks.
    for (const SpecialBid& special : kSpecialBids) {
        if (a != special.Text && b != special.Text) continue;
        const ContractScore made = ScoreSpecialContract(special, tricks, rules.OvertrickValue);
        team.Points = made.Points;
        team.Bags += made.Bags;
    }
    // With no nil in the team the score is complete: a number bid beside a special bid adds
    // nothing of its own.
    if (!IsNilBid(a) && !IsNilBid(b)) return team;
    // Each partner is now scored on the tricks that seat took itself. A special bid beside the nil
    // gets an empty score here, since the loop above has already counted it.
    for (const auto& [bid, own] : {std::pair{&a, tricksA}, std::pair{&b, tricksB}}) {
        const ContractScore seat =
            IsNumericBid(*bid)
                ? ScoreNumericContract(LeadingNumber(*bid), own, rules.OvertrickValue)
                : ScoreNilContract(*bid, own).value_or(ContractScore{});
        team.Points += seat.Points;
        if (rules.CountBagsWonByNil == 1) team.Bags += seat.Bags;
    }
    return team;
}

float Difference(bool partners, int seat, const std::array<float, 4>& points) {
    // Team points sit in entries 0 and 2: seats 0 and 1 share the first, seats 2 and 3 the second.
    // The other two entries are not read.
    if (partners) return seat < 2 ? points[0] - points[2] : points[2] - points[0];
    float others = 0.0f;
    for (int other = 0; other < 4; ++other) {
        if (other != seat) others += points[static_cast<std::size_t>(other)];
    }
    // Playing alone, a seat is measured against the average of the other three: 60 against 30, 0
    // and 30 gives 60 - 20 = 40.
    return points[static_cast<std::size_t>(seat)] - others / 3.0f;
}

}  // namespace

float SeatWorth(const HouseRules& rules, const std::string& bid, int tricks) {
    return Worth(SeatScore(bid, tricks, rules), BagCost(rules));
}

float TeamWorth(const HouseRules& rules, const std::string& a, const std::string& b, int tricksA,
                int tricksB) {
    return Worth(TeamScore(a, b, tricksA, tricksB, rules), BagCost(rules));
}

float OutcomeUtility(const HouseRules& rules, const SeatBids& bids,
                     const std::array<std::uint8_t, 4>& tricks, int seat) {
    std::array<float, 4> points{};
    if (rules.PlayWithPartners == 1) {
        points[0] = TeamWorth(rules, bids[0], bids[1], tricks[0], tricks[1]);
        points[2] = TeamWorth(rules, bids[2], bids[3], tricks[2], tricks[3]);
    } else {
        for (std::size_t s = 0; s < 4; ++s) points[s] = SeatWorth(rules, bids[s], tricks[s]);
    }
    return Difference(rules.PlayWithPartners == 1, seat, points);
}

HandValue::HandValue(const HouseRules& rules, const SeatBids& bids)
    : partners_(rules.PlayWithPartners == 1) {
    const float bagCost = BagCost(rules);
    for (int seat = 0; seat < 4; ++seat) {
        // A hand has 13 tricks, so 0 to 13 covers what a seat can win.
        for (int tricks = 0; tricks <= 13; ++tricks)
            seatPoints_[Index(seat)][Index(tricks)] =
                Worth(SeatScore(bids[Index(seat)], tricks, rules), bagCost);
    }
    for (int team = 0; team < 2; ++team) {
        // Partners are neighbours in search order: team 0 is seats 0 and 1, team 1 is seats 2 and
        // 3.
        const std::string& a = bids[Index(2 * team)];
        const std::string& b = bids[Index(2 * team + 1)];
        for (int ta = 0; ta <= 13; ++ta) {
            // Partners cannot take more than 13 tricks between them, so just the 105 possible
            // pairs per team are filled in. Lookups must keep to that range.
            for (int tb = 0; ta + tb <= 13; ++tb)
                teamPoints_[Index(team)][Index(ta)][Index(tb)] =
                    Worth(TeamScore(a, b, ta, tb, rules), bagCost);
        }
    }
}

float HandValue::Utility(const std::array<std::uint8_t, 4>& tricks, int seat) const {
    // The team values go into entries 0 and 2, where Difference expects them; the zeros are
    // fillers.
    if (partners_) {
        return Difference(
            true, seat,
            {TeamPoints(0, tricks[0], tricks[1]), 0.0f, TeamPoints(1, tricks[2], tricks[3]), 0.0f});
    }
    std::array<float, 4> points{};
    for (int s = 0; s < 4; ++s) points[Index(s)] = SeatPoints(s, tricks[Index(s)]);
    return Difference(false, seat, points);
}

}  // namespace trumbello::expert
