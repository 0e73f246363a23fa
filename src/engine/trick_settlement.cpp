/*
 * Works out what a complete trick means and applies it to the game in two halves. SettleTrick only
 * reads the state; TakeTrick and ClearTrick write its result back at moments the caller picks.
 * SettleTrick has to run before ClearTrick, which wipes the cards it reads.
 */
#include "engine/trick_settlement.h"

#include <algorithm>

#include "engine/game_state.h"
#include "engine/trick_play.h"

namespace trumbello {

bool TrickComplete(const GameState& state) {
    // Slot 0 belongs to no seat and is skipped.
    return std::all_of(state.TrickCards.begin() + 1, state.TrickCards.end(),
                       [](Card c) { return c > 0; });
}

bool SpadeInTrick(const GameState& state) {
    return std::any_of(state.TrickCards.begin() + 1, state.TrickCards.end(),
                       [](Card c) { return SuitOf(c) == Suit::Spade; });
}

TrickSettlement SettleTrick(const GameState& state) {
    TrickSettlement settled;
    settled.Trick = state.TrickCards;
    settled.Winner = TrickWinnerSoFar(state);
    settled.WinningCard = state.TrickCards[static_cast<std::size_t>(settled.Winner)];
    settled.SpadesBroken = state.SpadesBroken || SpadeInTrick(state);
    settled.NextStage = state.Stage.NextTrick();
    settled.HandOver = settled.NextStage.HandOver();
    return settled;
}

void TakeTrick(GameState& state, const TrickSettlement& settled) {
    // Copied from the settlement, not the table, so it holds even once the table is cleared.
    state.LastTrick = settled.Trick;
    ++state.Tally[static_cast<std::size_t>(settled.Winner)].Caught;
    state.CurrentSeat = settled.Winner;
    // The flag is only ever raised here, so repeating this in ClearTrick changes nothing.
    if (settled.SpadesBroken) state.SpadesBroken = true;
    state.FirstTrick = false;
}

void ClearTrick(GameState& state, const TrickSettlement& settled) {
    state.TrickCards.fill(kGoneCard);
    state.CurrentSeat = state.TrickLeader = settled.Winner;
    if (settled.SpadesBroken) state.SpadesBroken = true;
    state.Stage = settled.NextStage;
}

}  // namespace trumbello
