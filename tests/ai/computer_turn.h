#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_state.h"

namespace trumbello {
struct Table;
}

namespace trumbello::testing_ai {

// The outcome of one computer decision made on a table.
struct Played {
    Card card = 0;                    // the card that reached the acting seat's trick slot
    GameState after;                  // the state after the commit
    std::vector<std::string> traces;  // the decision trace, one text per line, prefix removed
};

// Runs `decide` on a table around a copy of `before`, reading back its trace.
Played RunDecision(const GameState& before, const std::function<void(Table&)>& decide);

}  // namespace trumbello::testing_ai
