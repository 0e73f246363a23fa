/*
 * Picks the computer's pass by position alone, without weighing the cards, and hands the list to
 * CommitPass.
 */
#include "ai/computer_pass.h"

#include <algorithm>
#include <vector>

#include "ai/decision_trace.h"
#include "engine/game_state.h"
#include "engine/passing.h"
#include "engine/table.h"

namespace trumbello {

void ComputerPass(Table& table) {
    constexpr int kMostPassed = 6;
    const GameState& state = table.State;
    const int seat = state.CurrentSeat;
    // The clamp bounds the slots read: a PassCount of 8 passes 6 cards, and a negative one commits
    // an empty list.
    const int count = std::clamp(state.Rules.PassCount, 0, kMostPassed);
    std::vector<Card> cards;
    for (int slot = 1; slot <= count; ++slot) {
        TraceDecision(state, "Passing Turn!");
        cards.push_back(state.Hands[seat][slot]);
    }
    CommitPass(table, seat, cards);
}

}  // namespace trumbello
