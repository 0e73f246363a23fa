#include <array>
#include <optional>

#include "engine/bid_text.h"
#include "engine/contract_score.h"
#include "engine/game_end.h"
#include "engine/score_history.h"
#include "engine/score_lines.h"
#include "engine/scoring.h"
#include "engine/table.h"

namespace trumbello {
namespace {

// Blue keeps its tally in seat 1, Red in seat 3; each team's partner sits one seat higher.
constexpr std::array<int, 2> kTeams{1, 3};

// Special bids are tried in a fixed order and every one that either partner
// holds sets the points anew, so a later match overwrites an earlier one;
// the bags of every match are added.
ContractScore ScoreSpecialBids(const SeatTally& a, const SeatTally& b, int tricks,
                               int overtrickValue) {
    ContractScore team;
    for (const SpecialBid& special : kSpecialBids) {
        if (a.Bid != special.Text && b.Bid != special.Text) continue;
        const ContractScore made = ScoreSpecialContract(special, tricks, overtrickValue);
        team.Points = made.Points;
        team.Bags += made.Bags;
    }
    return team;
}

// Beside a nil bid every seat's own contract is added alone: the nil itself,
// or a numeric bid against that seat's own tricks. Their bags count only
// with `CountBagsWonByNil`.
ContractScore AddSeatsBesideNil(ContractScore team, const SeatTally& seat,
                                const HouseRules& rules) {
    const std::optional<ContractScore> own =
        IsNumericBid(seat.Bid)
            ? ScoreNumericContract(LeadingNumber(seat.Bid), seat.Caught, rules.OvertrickValue)
            : ScoreNilContract(seat.Bid, seat.Caught);
    if (!own) return team;
    team.Points += own->Points;
    if (rules.CountBagsWonByNil == 1) team.Bags += own->Bags;
    return team;
}

// Strikes at most once a hand, however far the bags are past the limit.
void ApplyBagPenalty(Table& table, int team) {
    const HouseRules& rules = table.State.Rules;
    SeatTally& tally = table.State.Tally[team];
    if (tally.Bags < rules.BagLimit) return;
    tally.Bags -= rules.BagLimit;
    tally.Score -= rules.BagPenaltyPoints;
    ++tally.Penalties;
    tally.BagPenalty = -rules.BagPenaltyPoints;
    AddHistoryLine(table, TeamPenaltyLine(rules, team));
    SendScoreUpdate(table, 0);
}

}  // namespace

ContractScore ScoreTeamHand(const GameState& state, int team) {
    const SeatTally& a = state.Tally[team];
    const SeatTally& b = state.Tally[team + 1];
    const int tricks = a.Caught + b.Caught;
    const int overtrickValue = state.Rules.OvertrickValue;
    if (IsNumericBid(a.Bid) && IsNumericBid(b.Bid)) {
        return ScoreNumericContract(LeadingNumber(a.Bid) + LeadingNumber(b.Bid), tricks,
                                    overtrickValue);
    }
    const ContractScore special = ScoreSpecialBids(a, b, tricks, overtrickValue);
    if (!IsNilBid(a.Bid) && !IsNilBid(b.Bid)) return special;
    return AddSeatsBesideNil(AddSeatsBesideNil(special, a, state.Rules), b, state.Rules);
}

void ScorePartnership(Table& table) {
    GameState& state = table.State;
    for (const int team : kTeams) {
        state.Tally[team].BagPenalty = 0;
        const ContractScore hand = ScoreTeamHand(state, team);
        state.HandPoints[team] = hand.Points;
        state.Tally[team].Bags += hand.Bags;
    }
    if (state.Rules.SandbaggingOn == 1) {
        for (const int team : kTeams) ApplyBagPenalty(table, team);
    }
    CloseHandScoring(table, kTeams, PartnershipHandLine(state), PartnershipResult);
}

}  // namespace trumbello
