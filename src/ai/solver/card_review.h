#pragma once

#include <cstddef>
#include <optional>

#include "ai/solver/solver.h"
#include "engine/hand_record.h"

namespace trumbello::solver {

// What one card of a recorded hand did to its player's side: the tricks the
// side could still take with best play on both sides (the trick in progress
// included) before the card and after it, and, when it cost tricks, the card
// of the same seat that would have kept the most (the lowest of them).
struct CardReview {
    int Seat = 0;
    Card Played = kNoCard;
    int Before = 0;
    int After = 0;
    Card Best = kNoCard;

    int Cost() const { return Before - After; }
    bool operator==(const CardReview&) const = default;
};

// The review of the record's card at `index` (0 the first card led); nothing
// when the record does not reach it or breaks the rules before it.
std::optional<CardReview> ReviewCard(Solver& solver, const HandRecord& record, std::size_t index);

}  // namespace trumbello::solver
