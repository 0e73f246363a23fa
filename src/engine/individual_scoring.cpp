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

// The penalty line stays on the host's sheet: no packet carries it.
void ApplyBagPenalty(Table& table, int seat) {
    const HouseRules& rules = table.State.Rules;
    SeatTally& tally = table.State.Tally[seat];
    if (tally.Bags < rules.BagLimit) return;
    tally.Bags -= rules.BagLimit;
    tally.Score -= rules.BagPenaltyPoints;
    ++tally.Penalties;
    AddHistoryLine(table, SeatPenaltyLine(rules, seat));
}

}  // namespace

// Every contract counts the seat's own tricks. Overtricks of a numeric bid
// are always bags; the tricks of a failed nil only with `CountBagsWonByNil`.
ContractScore ScoreSeatHand(const SeatTally& seat, const HouseRules& rules) {
    if (IsNumericBid(seat.Bid)) {
        return ScoreNumericContract(LeadingNumber(seat.Bid), seat.Caught, rules.OvertrickValue);
    }
    if (const auto special = ScoreSpecialContract(seat.Bid, seat.Caught, rules.OvertrickValue)) {
        return *special;
    }
    if (const auto nil = ScoreNilContract(seat.Bid, seat.Caught)) {
        return {nil->Points, rules.CountBagsWonByNil == 1 ? nil->Bags : 0};
    }
    return {};
}

void ScoreIndividual(Table& table) {
    GameState& state = table.State;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const ContractScore hand = ScoreSeatHand(state.Tally[seat], state.Rules);
        state.HandPoints[seat] = hand.Points;
        state.Tally[seat].Bags += hand.Bags;
    }
    if (state.Rules.SandbaggingOn == 1) {
        for (int seat = 1; seat <= kPlayerSeats; ++seat) ApplyBagPenalty(table, seat);
    }
    constexpr std::array<int, kPlayerSeats> kSeats{1, 2, 3, 4};
    CloseHandScoring(table, kSeats, IndividualHandLine(state), IndividualResult);
}

}  // namespace trumbello
