/*
 * Brackets a computer seat's card turn: one call traces the situation before a card is chosen, the
 * other hands the chosen card to RecordPlayedCard. In between, the caller picks the card.
 */
#include "ai/computer_card_turn.h"

#include <string>

#include "ai/hand_analysis.h"
#include "engine/game_state.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello {

void BeginComputerCardTurn(GameState& state) {
    const int seat = state.CurrentSeat;
    if (TraceEnabled()) {
        TraceDecision(state, "My turn, leader is " + std::to_string(state.TrickLeader) +
                                 " and my turn number is " + std::to_string(seat));
    }
    if (TraceEnabled()) {
        TraceDecision(state, "FINALT:" + std::to_string(IsLastToPlay(state)) +
                                 " COVERING:" + std::to_string(PartnerBidNil(state)) +
                                 " INIL:" + std::to_string(SelfBidNil(state)) +
                                 " PTOWNIT:" + std::to_string(PartnerWinning(state)) +
                                 " PARDPLAYED:" + std::to_string(PartnerHasPlayed(state)));
    }
    const Card partnerCard = state.TrickCards[state.Partner(seat)];
    if (TraceEnabled()) {
        TraceDecision(
            state, "Partner's Card CanCatch: " + std::to_string(CardWouldWin(state, partnerCard)));
    }
}

// The seat is read before RecordPlayedCard moves the turn on, so this must be called while the
// seat that chose the card is still the acting one.
void CommitComputerCard(Table& table, Card card) {
    RecordPlayedCard(table, table.State.CurrentSeat, card);
}

}  // namespace trumbello
