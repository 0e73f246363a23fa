/*
 * Picks a card for a seat that does not lead, trying cases in falling priority: the partner's nil,
 * its own nil, a trick the partner already holds, following suit, then a discard or ruff. A choice
 * below 1 means that nothing is chosen yet, and it is handed from step to step until a rule
 * replaces it. Several rules overwrite an earlier choice, so their order decides the outcome. The
 * state is only read, and the card is a proposal to be checked by the caller.
 */
#include "ai/partner_following.h"

#include <string>

#include "ai/hand_analysis.h"
#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"

namespace trumbello {

namespace {

Card PartnerCard(const GameState& state) {
    return state.TrickCards[state.Partner(state.CurrentSeat)];
}

// The partner bid nil: take the trick over the partner's card, or play low
// once the partner is beaten.
Card CoverPartnerNil(const GameState& state) {
    TraceDecision(state, "Need to cover partner.");
    const Suit led = LedSuit(state);
    const int partnerWinning = PartnerWinning(state);
    // As the last seat with the partner already beaten, there is nothing left to protect in this
    // trick, so a low card is enough.
    if (IsLastToPlay(state) && partnerWinning != 1) {
        if (CountInHand(state, led) == 0) return LowestDiscard(state);
        TraceDecision(state, "Can safely play underneath to help cover partner.");
        return LowestOfSuit(state, led);
    }
    // A 0 gets this far only when another seat still has to play, since the last seat has returned
    // above.
    if (partnerWinning == 0 || partnerWinning == 1) {
        TraceDecision(state, "Safely playing justover to catch trick.");
        return JustOverCard(state, led);
    }
    // The partner is still to play. When the led suit is not held, this is the lowest spade, so
    // the seat tries to cover by ruffing.
    const Card highest = HighestOfSuitOrTrump(state, led);
    TraceDecision(state, "Partner has yet to play, playing highest possible.");
    if (CardWouldWin(state, highest)) return highest;
    TraceDecision(state, "Can't catch with my highest so will play low this time.");
    return LowestDiscard(state);
}

// The partner is winning and the acting seat plays last.
Card LetPartnerWin(const GameState& state) {
    const Suit led = LedSuit(state);
    const int partnerRank = PartnerCardRank(state);
    const int timesLed = TimesLed(state, led);
    // The rank rules leave gaps: a partner's king takes the lowest card at timesLed 2 and the
    // highest at 4, but at 3 the choice stays 0, as it does for a queen. ChooseFollowingCard then
    // goes on to its next case.
    Card chosen = 0;
    if (partnerRank == kKingRank && timesLed < 3) chosen = LowestOfSuit(state, led);
    if (partnerRank >= kKingRank && timesLed > 3) chosen = HighestOfSuitOrTrump(state, led);
    // A partner's ruff overrides both rules above. Spades sort last in the hand, so the first
    // legal slot gives up a side card before a spade.
    if (SuitOf(PartnerCard(state)) == Suit::Spade && led != Suit::Spade) {
        chosen = FirstLegalCard(state);
    }
    return chosen;
}

// Following suit, nobody of the team bid nil. A result below 1 leaves the
// choice to DiscardOrRuff.
Card FollowLedSuit(const GameState& state, Card chosen) {
    TraceDecision(state, "Not covering, not nilling, and not sure if partner has it or not.");
    const Suit led = LedSuit(state);
    const int partnerRank = PartnerCardRank(state);
    const int timesLed = TimesLed(state, led);
    const bool last = IsLastToPlay(state);
    if (partnerRank == kKingRank && timesLed < 3) chosen = LowestOfSuit(state, led);
    if (partnerRank >= kKingRank && timesLed > 3) chosen = HighestOfSuitOrTrump(state, led);
    if (partnerRank == kAceRank && timesLed == 1) chosen = LowestOfSuit(state, led);
    // A partner that has not played has rank 0 and comes here too. The highest card is kept only
    // if it would win; otherwise the lowest is spent, so no high card is wasted on a lost trick.
    if (partnerRank < kKingRank) {
        chosen = HighestOfSuitOrTrump(state, led);
        if (!CardWouldWin(state, chosen)) {
            chosen = LowestOfSuit(state, led);
            TraceDecision(state, "My highest will not even catch, will just play a low card.");
        }
    }
    // Fills gaps left by the rules above: with nothing passed in, a partner's ace at timesLed 2 or
    // king at timesLed 3 still has 0 here and now gets the highest card.
    if (chosen == 0 && timesLed > 1) chosen = HighestOfSuitOrTrump(state, led);
    if (chosen < 1 && !PartnerHasPlayed(state)) chosen = HighestOfSuitOrTrump(state, led);
    if (last && CardWouldWin(state, chosen)) {
        TraceDecision(state, "My final card in the trick can catch!");
        return chosen;
    }
    // TimesLed counts the trick in progress, so 1 is the suit's first round. With seats still to
    // play, the king could yet fall to the ace.
    if (RankOf(chosen) == kKingRank && !last && TimesLed(state, SuitOf(chosen)) == 1) {
        chosen = LowestDiscard(state);
    }
    if (RankOf(chosen) == kKingRank && !CardWouldWin(state, chosen)) {
        TraceDecision(state, "Can't catch with my King, playing lowest possible.");
        chosen = LowestDiscard(state);
    }
    return chosen;
}

// Before the last seat, a partner's card below the king does not stop a ruff, even if it is
// winning: a queen may be ruffed in third seat. The last seat ruffs only when the partner's card
// is neither safe nor winning.
bool IsRuffCandidate(const GameState& state, Card card) {
    if (SuitOf(card) != Suit::Spade) return false;
    if (!IsLastToPlay(state)) return PartnerCardRank(state) < kKingRank;
    return !PartnerCardSafe(state) && PartnerWinning(state) < 1;
}

// Void in the led suit (or nothing chosen yet): leave a safe partner's trick
// alone with a low discard, else ruff with the lowest spade that wins, else
// play the first legal card.
Card DiscardOrRuff(const GameState& state, Card chosen) {
    bool holdBack = CardWouldWin(state, PartnerCard(state)) && IsLastToPlay(state);
    if (PartnerCardSafe(state) && !SpadeInTrick(state)) {
        chosen = LowestDiscard(state);
        holdBack = true;
    }
    const Suit led = LedSuit(state);
    // A seat that still holds the led suit stops here as well, because it has to follow and may
    // not ruff; its choice can still be 0.
    if (holdBack || CountInHand(state, led) > 0) return chosen;
    if (TraceEnabled()) {
        TraceDecision(state, "Am out of lead suit " + std::string(SuitName(led)) +
                                 ", looking if I should trump");
    }
    // Spades ascend through the slots, so the first winner found is the cheapest one.
    for (const Card card : state.Hands[state.CurrentSeat]) {
        if (IsRuffCandidate(state, card) && CardWouldWin(state, card)) {
            TraceDecision(state, "Going to trump");
            return card;
        }
    }
    TraceDecision(state, "Can not trump!  Am now attemping to just play a card and follow suit.");
    return FirstLegalCard(state);
}

}  // namespace

Card ChooseFollowingCard(const GameState& state) {
    // Tested before the seat's own nil, so when both partners bid nil the seat covers instead of
    // ducking.
    if (PartnerBidNil(state)) return CoverPartnerNil(state);
    const Suit led = LedSuit(state);
    if (SelfBidNil(state)) {
        TraceDecision(state, "I Bid Nil, going just under the highest played card");
        return JustUnderCard(state, led);
    }
    Card chosen = 0;
    if (CardWouldWin(state, PartnerCard(state)) && IsLastToPlay(state)) {
        chosen = LetPartnerWin(state);
        // A choice that fails this test is not dropped: it becomes the starting value for
        // FollowLedSuit or DiscardOrRuff.
        if (IsLegalCard(state, chosen)) return chosen;
    }
    if (CountInHand(state, led) > 0) {
        chosen = FollowLedSuit(state, chosen);
        if (chosen > 0) return chosen;
    }
    return DiscardOrRuff(state, chosen);
}

}  // namespace trumbello
