/*
 * Replays a recorded hand up to one card, has the solver value the choices there, and compares the
 * card played with the best of them.
 */
#include "ai/solver/card_review.h"

#include <algorithm>

#include "ai/solver/hand_position.h"

namespace trumbello::solver {

std::optional<CardReview> ReviewCard(Solver& solver, const HandRecord& record, std::size_t index) {
    // Replaying through the reviewed card proves that the shorter replay below succeeds too, so
    // its result can be dereferenced unchecked.
    if (index >= record.Plays.size() || !PositionAfter(record, index + 1)) return std::nullopt;
    const expert::SearchState state = *PositionAfter(record, index);
    const std::vector<CardValue> values = solver.CardValues(state, record.Partners);
    const PlayedCard& play = record.Plays[index];
    const auto played = std::find_if(values.begin(), values.end(), [&](const CardValue& value) {
        return value.Bit == expert::BitOf(play.Played);
    });
    // Equal values resolve to the first one: with 4, 6, 6 and the 4 played, the cost is 2 and the
    // first 6 is named. An empty list returns below before `best` is read.
    const auto best = std::max_element(
        values.begin(), values.end(),
        [](const CardValue& a, const CardValue& b) { return a.Tricks < b.Tricks; });
    if (played == values.end()) return std::nullopt;
    CardReview review{play.Seat, play.Played, best->Tricks, played->Tricks, kNoCard};
    if (review.Cost() > 0) review.Best = expert::CardOf(best->Bit);
    return review;
}

}  // namespace trumbello::solver
