#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ai/solver/position.h"
#include "solve_options.h"

namespace trumbello::solve {

// One line of input made a question: the position and what to ask of it.
struct Question {
    solver::Deal Deal;
    SolveOptions Options;
};

// The question of a line, with `defaults` from the command line, or the
// problem that keeps the line from being one.
struct ParsedLine {
    std::optional<Question> Parsed;
    std::string Error;
};
ParsedLine ParseLine(std::string_view line, const SolveOptions& defaults);

}  // namespace trumbello::solve
