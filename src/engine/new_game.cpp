/*
 * Clears the state first and calls `ResetHand` and then `StartHand` last, so the deal starts with
 * zero scores, empty histories and seat 1 as starter, while the house rules carry over.
 */
#include "engine/new_game.h"

#include "engine/driver.h"
#include "engine/table.h"

namespace trumbello {

void NewGame(Table& table) {
    GameState& state = table.State;
    for (SeatTally& tally : state.Tally) tally = SeatTally{};
    for (auto& received : state.ReceivedCards) received.fill(kNoCard);
    state.TrickCards.fill(kGoneCard);
    state.HandPoints.fill(0);
    state.PartnershipHistory.clear();
    state.IndividualHistory.clear();
    state.ScoreLine.clear();
    state.GameOver = 0;
    state.FirstTrick = 0;
    state.NeededBid = 0;
    state.SpadesBroken = 0;
    state.DealPointer = 0;
    state.HandStarter = 1;
    ResetHand(table);
    StartHand(table);
}

}  // namespace trumbello
