#pragma once

#include <string_view>

namespace trumbello {

struct GameState;

// The computer players' decision trace: one fixed text per branch taken. It
// goes nowhere unless the environment variable TRUMBELLO_TRACE is "1" when the
// first line is traced; then each line goes to standard error as the acting
// seat's player name, "!-" and the text.
void TraceDecision(const GameState& state, std::string_view text);

// Whether traced lines go anywhere; composed texts are built only then.
bool TraceEnabled();

}  // namespace trumbello
