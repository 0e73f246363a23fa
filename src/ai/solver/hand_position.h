#pragma once

#include <cstddef>
#include <optional>

#include "ai/expert/search_state.h"
#include "engine/hand_record.h"

namespace trumbello::solver {

// The position of a recorded hand once its first `played` cards are down: the
// hands the play began with, each card played in turn from the first leader
// by the rules of the search (the seat to play, a card it holds, a legal one).
// Nothing when the record breaks them, is cut short of `played` cards, or
// does not give each seat the same number of distinct cards.
std::optional<expert::SearchState> PositionAfter(const HandRecord& record, std::size_t played);

}  // namespace trumbello::solver
