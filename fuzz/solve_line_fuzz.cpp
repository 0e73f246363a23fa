// A line of trumbello-solve's input, any bytes: it is either refused with a
// message or made a position in which every seat holds one card for each
// trick still to play; a small position is also answered, in digits.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "answer.h"
#include "position_line.h"

namespace {

using namespace trumbello;

void CheckPosition(const solver::SearchState& state) {
    const int left = solver::TricksLeft(state);
    if (left < 1 || left > 13) std::abort();
    int seat = state.Leader;
    for (int i = 0; i < 4; ++i, seat = expert::NextSearchSeat(seat)) {
        const int cards = expert::Count(state.Hands[static_cast<std::size_t>(seat)]);
        if (cards != (i < state.InTrick ? left - 1 : left)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const solve::ParsedLine parsed = solve::ParseLine(line, {});
    if (!parsed.Parsed) {
        if (parsed.Error.empty()) std::abort();
        return 0;
    }
    const solver::SearchState state = solver::StartState(parsed.Parsed->Deal);
    CheckPosition(state);
    if (solver::TricksLeft(state) > 4) return 0;  // larger ones take too long to answer here
    static solver::Solver solver(10);
    const std::string answer = solve::Answer(*parsed.Parsed, solver);
    if (answer.empty() || answer.find_first_not_of("0123456789 =SHDCAKQJTBL") != std::string::npos)
        std::abort();
    return 0;
}
