#pragma once

#include "ai/solver/position.h"

namespace trumbello::solver {

// Bridge's double-dummy solver (DDS) on the same position with spades as
// trumps: the tricks from here of the side of the seat to play. Only for
// positions without jokers and with spades broken, where the two games are
// the same. One thread; a fresh search each call.
int DdsSideTricks(const SearchState& state);

}  // namespace trumbello::solver
