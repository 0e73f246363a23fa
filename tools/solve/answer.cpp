/*
 * Turns a parsed question into one line of result text. The search state is built once from the
 * deal; the nil answer or the trick counts open the line, and the card values follow when asked
 * for. Options number seats 1..4 while the solver takes 0..3, so the nil seat is lowered by one on
 * the way.
 */
#include "answer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "card_text.h"

namespace trumbello::solve {
namespace {

// With partners one SideTricks call is enough, since the other side gets the remaining tricks: 8
// of 13 gives "8 5". Without partners each seat is asked separately, so the four counts need not
// add up to the tricks left.
std::string Counts(const solver::SearchState& state, bool partners, solver::Solver& solver) {
    if (partners) {
        const int first = solver.SideTricks(state, 0, true);
        return std::to_string(first) + " " + std::to_string(solver::TricksLeft(state) - first);
    }
    std::string counts;
    for (int seat = 0; seat < 4; ++seat)
        counts += (seat == 0 ? "" : " ") + std::to_string(solver.SideTricks(state, seat, false));
    return counts;
}

// Spades, hearts, diamonds, clubs, each from its highest card.
int PbnOrder(int bit) {
    constexpr std::array<int, 4> kGroupOfSuit{0, 2, 1, 3};
    // Subtracting the rank puts high cards first within a group: the heart ace, bit 45, gives 16 -
    // 13 = 3, the heart two 15, and the diamond ace follows at 19.
    return 16 * kGroupOfSuit[static_cast<std::size_t>(expert::SuitOfBit(bit))] - (bit & 15);
}

}  // namespace

std::string Answer(const Question& question, solver::Solver& solver) {
    const SolveOptions& options = question.Options;
    const solver::SearchState state = solver::StartState(question.Deal);
    std::string text =
        options.NilSeat != 0
            ? std::to_string(solver.NilCanBeSet(state, options.NilSeat - 1, options.Partners))
            : Counts(state, options.Partners, solver);
    if (options.Cards) {
        std::vector<solver::CardValue> values = solver.CardValues(state, options.Partners);
        std::sort(values.begin(), values.end(),
                  [](const auto& a, const auto& b) { return PbnOrder(a.Bit) < PbnOrder(b.Bit); });
        for (const solver::CardValue& value : values)
            text += " " + CardText(value.Bit) + "=" + std::to_string(value.Tricks);
    }
    return text;
}

}  // namespace trumbello::solve
