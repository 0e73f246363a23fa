/*
 * Answers whole questions about a position by running one TrickSearch per question. Each method
 * first turns seats into a goal, then empties the table, whose bounds hold for one goal only, and
 * last saves the search's node count.
 */
#include "ai/solver/solver.h"

#include "ai/solver/move_order.h"
#include "ai/solver/trick_search.h"

namespace trumbello::solver {

unsigned SideOf(int seat, bool partners) {
    const unsigned own = 1U << seat;
    return partners ? own | 1U << expert::PartnerSearchSeat(seat) : own;
}

int Solver::SideTricks(const SearchState& state, int seat, bool partners) {
    const unsigned side = SideOf(seat, partners);
    table_.StartSearch();
    TrickSearch search({side, side}, table_);
    const int tricks = search.Value(state);
    nodes_ = search.Nodes();
    return tricks;
}

std::vector<CardValue> Solver::CardValues(const SearchState& state, bool partners) {
    const unsigned side = SideOf(state.ToPlay, partners);
    table_.StartSearch();
    TrickSearch search({side, side}, table_);
    std::vector<CardValue> values;
    const CardSet distinct = DistinctMoves(state);
    int runValue = 0;
    // From the highest card down, so that each run's value is known when
    // its lower cards, which are not searched, are reached.
    for (CardSet legal = state.LegalMoves(); legal != 0;) {
        const int bit = expert::HighestBit(legal);
        legal &= ~expert::BitSet(bit);
        if ((distinct & expert::BitSet(bit)) != 0) {
            SearchState next = state;
            next.Play(bit);
            // Value counts only tricks still to play, so a trick this card completes is added
            // here; Play has then made its winner the leader.
            const bool won = next.InTrick == 0 && ((side >> next.Leader) & 1U) != 0;
            runValue = (won ? 1 : 0) + search.Value(next);
        }
        // Cards come highest first, so inserting at the front leaves the bits ascending.
        values.insert(values.begin(), {bit, runValue});
    }
    nodes_ = search.Nodes();
    return values;
}

bool Solver::NilCanBeSet(const SearchState& state, int nilSeat, bool partners) {
    // For nil seat 0 the opponents are 0b1100 with partners and 0b1110 without.
    const unsigned opponents = ~SideOf(nilSeat, partners) & 0xFU;
    table_.StartSearch();
    TrickSearch search({1U << nilSeat, opponents}, table_);
    const bool set = search.Reaches(state, 1);
    nodes_ = search.Nodes();
    return set;
}

}  // namespace trumbello::solver
