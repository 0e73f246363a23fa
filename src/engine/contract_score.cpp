/*
 * Scores one contract from its bid and the tricks taken. The lookups by text return nothing for a
 * bid of another kind, so a caller can try one after another.
 */
#include "engine/contract_score.h"

#include <algorithm>

namespace trumbello {
namespace {

struct NilBid {
    std::string_view Text;
    int Value;
};

constexpr std::array<NilBid, 2> kNilBids{{{"NIL", 100}, {"Blind Nil", 200}}};

}  // namespace

ContractScore ScoreNumericContract(int bid, int tricks, int overtrickValue) {
    if (bid > tricks) return {-10 * bid, 0};
    // With an overtrick value of 1, a bid of 4 with 6 tricks earns 42 and 2 bags; with 3 tricks it
    // costs 40.
    return {10 * bid + overtrickValue * (tricks - bid), tricks - bid};
}

ContractScore ScoreSpecialContract(const SpecialBid& special, int tricks, int overtrickValue) {
    const int over = tricks > special.Need ? tricks - special.Need : 0;
    if (special.PaysOvertricks && tricks >= special.Need) {
        return {special.Value + overtrickValue * over, over};
    }
    // "Blind 6" with 7 tricks loses 120 and still brings 1 bag. "TEN for 200" gets here only when
    // short of 10 tricks, so it loses its value.
    return {tricks == special.Need ? special.Value : -special.Value, over};
}

std::optional<ContractScore> ScoreSpecialContract(std::string_view bid, int tricks,
                                                  int overtrickValue) {
    for (const SpecialBid& special : kSpecialBids) {
        if (bid == special.Text) return ScoreSpecialContract(special, tricks, overtrickValue);
    }
    return std::nullopt;
}

std::optional<ContractScore> ScoreNilContract(std::string_view bid, int tricks) {
    for (const NilBid& nil : kNilBids) {
        // A "NIL" that takes 2 tricks scores -100 with 2 bags.
        if (bid == nil.Text) return ContractScore{tricks == 0 ? nil.Value : -nil.Value, tricks};
    }
    return std::nullopt;
}

}  // namespace trumbello
