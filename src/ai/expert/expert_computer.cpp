/*
 * Lets the Expert act for the seat in CurrentSeat: a bid is only handed back to the caller, while
 * a card or a pass is committed to the table here.
 */
#include "ai/expert/expert_computer.h"

#include "ai/computer_card_turn.h"
#include "engine/passing.h"
#include "engine/table.h"

namespace trumbello {

std::string ExpertComputer::Bid(Table& table) {
    return player_.ChooseBid(table.State, table.State.CurrentSeat);
}

void ExpertComputer::PlayCard(Table& table) {
    GameState& state = table.State;
    CommitComputerCard(table, player_.ChooseCard(state, state.CurrentSeat));
}

void ExpertComputer::Pass(Table& table) {
    const int seat = table.State.CurrentSeat;
    CommitPass(table, seat, player_.ChoosePass(table.State, seat));
}

}  // namespace trumbello
