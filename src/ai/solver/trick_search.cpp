#include "ai/solver/trick_search.h"

#include <algorithm>

#include "ai/solver/move_order.h"
#include "ai/solver/quick_tricks.h"
#include "ai/solver/relative_key.h"

namespace trumbello::solver {

bool TrickSearch::Reaches(const SearchState& state, int needed) {
    if (needed <= 0) return true;
    if (needed > TricksLeft(state)) return false;
    return state.InTrick == 0 ? AtTrickStart(state, needed) : TryMoves(state, needed);
}

int TrickSearch::Value(const SearchState& state) {
    int lower = 0;
    int upper = TricksLeft(state);
    while (lower < upper) {
        const int middle = (lower + upper + 1) / 2;
        if (Reaches(state, middle))
            lower = middle;
        else
            upper = middle - 1;
    }
    return lower;
}

bool TrickSearch::AtTrickStart(const SearchState& state, int needed) {
    const int left = TricksLeft(state);
    if (left == 1) return TryMoves(state, needed);
    // Quick tricks are the leader side's own: they bound the goal only when
    // the maximizers play for the tricks they count.
    if (goal_.Counted == goal_.Maximizers) {
        const int quick = QuickTricks(state);
        if (IsMaximizer(state.Leader) && quick >= needed) return true;
        if (!IsMaximizer(state.Leader) && left - quick < needed) return false;
        if (TopSpadeTricks(state, goal_.Maximizers) >= needed) return true;
        if (left - TopSpadeTricks(state, ~goal_.Maximizers & 0xFU) < needed) return false;
    }
    const PositionKey key = RelativeKey(state);
    TrickBounds bounds = table_.Find(key, left);
    if (bounds.Lower >= needed) return true;
    if (bounds.Upper < needed) return false;
    const bool reached = TryMoves(state, needed);
    if (reached)
        bounds.Lower = std::max(bounds.Lower, needed);
    else
        bounds.Upper = std::min(bounds.Upper, needed - 1);
    table_.Store(key, left, bounds);
    return reached;
}

bool TrickSearch::TryMoves(const SearchState& state, int needed) {
    ++nodes_;
    const bool maximizing = IsMaximizer(state.ToPlay);
    const unsigned side = maximizing ? goal_.Maximizers : ~goal_.Maximizers & 0xFU;
    const MoveList moves = OrderedMoves(state, side);
    for (int i = 0; i < moves.Size; ++i) {
        SearchState next = state;
        next.Play(moves.Bits[static_cast<std::size_t>(i)]);
        const bool trickDone = next.InTrick == 0;
        const int stillNeeded = needed - (trickDone && IsCounted(next.Leader) ? 1 : 0);
        if (Reaches(next, stillNeeded) == maximizing) return maximizing;
    }
    return !maximizing;
}

}  // namespace trumbello::solver
