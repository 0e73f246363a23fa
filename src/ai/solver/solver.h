#pragma once

#include <cstdint>
#include <vector>

#include "ai/solver/position.h"
#include "ai/solver/transposition_table.h"

namespace trumbello::solver {

// What the seat to play takes after one of its legal cards: the tricks of its
// side from here (the card's trick included) with best play after it.
struct CardValue {
    int Bit = expert::kNoBit;
    int Tricks = 0;
};

// The double-dummy solver: every hand known, the exact result of best play
// for both sides from any position of a hand. With partners a side is a team
// (search seats 0+1 or 2+3); without, one seat against the other three. One
// solver holds one table and answers one question at a time.
class Solver {
  public:
    // A table of 2^sizeBits lists and room for four times as many results
    // (about 50 MB for the default).
    explicit Solver(int sizeBits = 18) : table_(sizeBits) {}

    // The tricks from here the side of search seat `seat` takes.
    int SideTricks(const SearchState& state, int seat, bool partners);
    // The value of each legal card of the seat to play (touching cards each
    // listed with the value of their run), in the order of their bits.
    std::vector<CardValue> CardValues(const SearchState& state, bool partners);
    // Whether the opponents can make the nil seat take a trick from here
    // however its side plays.
    bool NilCanBeSet(const SearchState& state, int nilSeat, bool partners);

    // Positions searched by the last question, for measurements.
    std::int64_t Nodes() const { return nodes_; }

  private:
    TranspositionTable table_;
    std::int64_t nodes_ = 0;
};

// The search seats of `seat`'s side, as bits.
unsigned SideOf(int seat, bool partners);

}  // namespace trumbello::solver
