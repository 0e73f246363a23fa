/*
 * Writes the computer players' trace to standard error behind a switch read from the environment
 * once, at the first query, and then kept.
 */
#include "ai/decision_trace.h"

#include <cstdlib>
#include <iostream>

#include "engine/game_state.h"

namespace trumbello {

bool TraceEnabled() {
    static const bool on = [] {
        const char* value = std::getenv("TRUMBELLO_TRACE");
        // The null test comes first because a string_view cannot be built from a null pointer.
        return value != nullptr && std::string_view(value) == "1";
    }();
    return on;
}

void TraceDecision(const GameState& state, std::string_view text) {
    if (!TraceEnabled()) return;
    std::cerr << state.Seats[state.CurrentSeat].Name << "!-" << text << '\n';
}

}  // namespace trumbello
