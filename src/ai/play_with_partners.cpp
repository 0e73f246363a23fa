#include "ai/play_with_partners.h"

#include <string>

#include "ai/computer_card_turn.h"
#include "ai/hand_analysis.h"
#include "ai/partner_following.h"
#include "engine/game_state.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello {

namespace {

// Of the highest club, heart and diamond (or the lowest spade for a suit not
// held), the one of highest rank; a later one wins only on a higher rank.
Card BestSideSuitTop(const GameState& state) {
    TraceDecision(state, "My highest card is illegal, so I'm looking through all non-spade suits");
    Card best = HighestOfSuitOrTrump(state, Suit::Club);
    for (const Suit suit : {Suit::Heart, Suit::Diamond}) {
        const Card candidate = HighestOfSuitOrTrump(state, suit);
        if (RankOf(candidate) > RankOf(best)) best = candidate;
    }
    return best;
}

Card ChooseLead(const GameState& state) {
    if (SelfBidNil(state)) {
        TraceDecision(state, "I bid NIL, playing my lowest card");
        return LowestDiscard(state);
    }
    const bool partnerNil = PartnerBidNil(state);
    if (partnerNil) {
        TraceDecision(state, "Covering partner on lead, playing highest card.");
        if (!IsLegalCard(state, HighDiscard(state))) return BestSideSuitTop(state);
    }
    Card chosen = HighDiscard(state);
    TraceDecision(state, "Just playing my highest card as the lead.");
    if (IsLegalCard(state, chosen) && RankOf(chosen) == kKingRank && !partnerNil &&
        TimesLed(state, SuitOf(chosen)) == 0) {
        TraceDecision(state, "Will not introduce a king into the suit, playing low.");
        chosen = LowestDiscard(state);
    }
    if (!IsLegalCard(state, chosen)) chosen = BestSideSuitTop(state);
    if (partnerNil && OnlySpadesLeft(state)) {
        TraceDecision(state,
                      "I'm covering and have only Spades, going to play highest remaining Spades "
                      "first");
        chosen = LastLegalCard(state);
    }
    return chosen;
}

// The legal card in the lowest slot that would win the trick as it stands, 0 if none.
Card FirstWinningCard(const GameState& state) {
    for (const Card card : state.Hands[state.CurrentSeat]) {
        if (IsLegalCard(state, card) && CardWouldWin(state, card)) return card;
    }
    return 0;
}

// A king that would open a suit's first round gives way to a low card; while
// covering a partner's nil on lead, a low side card gives way to a high spade.
Card GuardKingsAndCover(const GameState& state, Card chosen) {
    const bool partnerNil = PartnerBidNil(state);
    if (!IsLastToPlay(state) && !partnerNil && RankOf(chosen) == kKingRank &&
        TimesLed(state, LedSuit(state)) == 1) {
        TraceDecision(state, "Tried to introduce a suit with a King, playing low.");
        chosen = LowestDiscard(state);
    }
    if (LeadsTrick(state) && partnerNil && SuitOf(chosen) != Suit::Spade && RankOf(chosen) < 7 &&
        CountInHand(state, Suit::Spade) > 0) {
        const Card highestSpade = HighestOfSuitOrTrump(state, Suit::Spade);
        if (RankOf(highestSpade) > 5) chosen = highestSpade;
    }
    return chosen;
}

// Whatever was chosen, ends with a held, legal card.
Card FinalChecks(const GameState& state, Card chosen) {
    if (TraceEnabled()) {
        TraceDecision(state, "Entered GotCardMove with " + std::to_string(RankOf(chosen)) + " of " +
                                 std::string(SuitName(SuitOf(chosen))) + " (Card " +
                                 std::to_string(chosen) + ")");
    }
    chosen = GuardKingsAndCover(state, chosen);
    if (!HoldsCard(state, chosen)) {
        if (TraceEnabled()) {
            TraceDecision(
                state, "I tried playing a card I did not have! (" + std::to_string(chosen) + ")");
        }
        chosen = 0;
    }
    const bool selfNil = SelfBidNil(state);
    if (!IsLegalCard(state, chosen)) {
        TraceDecision(state, "CARDMOVE and LEGAL are not valid.  Looking for a legal card!");
        chosen = selfNil ? FirstLegalCard(state) : FirstWinningCard(state);
    }
    if (!IsLegalCard(state, chosen)) {
        TraceDecision(state, "Have tried everything possible, will just play a card now.");
        chosen = selfNil ? FirstLegalCard(state) : LastLegalCard(state);
    }
    return chosen;
}

}  // namespace

void ComputerPlayWithPartners(Table& table) {
    GameState& state = table.State;
    BeginComputerCardTurn(state);
    const Card chosen = LeadsTrick(state) ? ChooseLead(state) : ChooseFollowingCard(state);
    CommitComputerCard(table, FinalChecks(state, chosen));
}

}  // namespace trumbello
