#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ai/solver/position.h"
#include "ai/solver/transposition_table.h"

namespace trumbello::solver {

// What a search is about: the tricks taken by the `Counted` search seats
// (bit s for seat s), which the `Maximizers` try to make many and the other
// seats few. A side playing for its tricks counts and maximizes its own; a
// nil bidder's opponents maximize the tricks of the nil seat alone.
struct Goal {
    unsigned Counted = 0;
    unsigned Maximizers = 0;
};

// An exact search of one goal over positions of one hand, alpha-beta reduced
// to yes/no questions ("can the maximizers make it N tricks?"). The table
// keeps the bounds found for trick starts across the questions; its entries
// must come from searches of the same goal.
class TrickSearch {
  public:
    TrickSearch(Goal goal, TranspositionTable& table) : goal_(goal), table_(table) {
        lastGoodLead_.fill(expert::kNoBit);
    }

    // Whether the maximizers can make the counted seats take at least
    // `needed` of the tricks still to play, against the best play of the rest.
    bool Reaches(const SearchState& state, int needed);
    // The same, and the cards whose ranks the answer rests on.
    bool Reaches(const SearchState& state, int needed, CardSet& relevant);
    // The counted seats' tricks from here with best play on both sides.
    int Value(const SearchState& state);
    std::int64_t Nodes() const { return nodes_; }

  private:
    // The last trick, every card forced: whether the counted seats take it.
    bool LastTrick(const SearchState& state, CardSet& relevant);
    // The answer when the second seat's side is sure to win the trick under
    // way and that decides the question.
    std::optional<bool> SecondHandAnswer(const SearchState& state, int needed,
                                         CardSet& relevant) const;
    bool AtTrickStart(const SearchState& state, int needed, CardSet& relevant);
    bool TryMoves(const SearchState& state, int needed, CardSet& relevant);
    std::optional<bool> SureAnswer(const SearchState& state, int needed, CardSet& relevant) const;
    bool IsMaximizer(int seat) const { return ((goal_.Maximizers >> seat) & 1U) != 0; }
    bool IsCounted(int seat) const { return ((goal_.Counted >> seat) & 1U) != 0; }
    // The search seats on the side of `seat`: the maximizers or the others.
    unsigned PlayingSide(int seat) const {
        return IsMaximizer(seat) ? goal_.Maximizers : ~goal_.Maximizers & 0xFU;
    }
    // The counted seats' tricks along one line of play, each seat playing
    // the card it would try first.
    int Guess(const SearchState& state) const;

    Goal goal_;
    TranspositionTable& table_;
    std::int64_t nodes_ = 0;
    // By the tricks left, the last lead that proved its answer: tried first
    // by the next leader with so many tricks left, if it holds the card.
    std::array<std::int8_t, 14> lastGoodLead_{};
};

}  // namespace trumbello::solver
