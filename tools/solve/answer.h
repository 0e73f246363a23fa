#pragma once

#include <string>

#include "ai/solver/solver.h"
#include "position_line.h"

namespace trumbello::solve {

// The output line of a question, without the time: the two team counts (with
// partners) or the four seats' counts, or the nil answer; then, with --cards,
// "CARD=TRICKS" for each legal card of the seat to play.
std::string Answer(const Question& question, solver::Solver& solver);

}  // namespace trumbello::solve
