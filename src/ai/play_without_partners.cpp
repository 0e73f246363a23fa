/*
 * Plays one card for a computer seat that has no partner. A seat that follows first gets a wish
 * from ChooseFollowingCard; FinalCheck then picks the lead, or replaces a wish that cannot be
 * played, before the card is committed. A wish of 0 or -1 means no card. The state is passed on as
 * mutable because the nil test in FollowSuit writes to the trick for a moment.
 */
#include "ai/play_without_partners.h"

#include <string>

#include "ai/computer_card_turn.h"
#include "ai/hand_analysis.h"
#include "engine/game_state.h"
#include "engine/table.h"
#include "engine/trick_play.h"

namespace trumbello {

namespace {

// Void in the led suit: the lowest spade that would win, else no card.
Card RuffIfWinning(const GameState& state, Suit led) {
    if (TraceEnabled()) {
        TraceDecision(state,
                      "No " + std::string(SuitName(led)) + "'s remaining, checking to trump.");
    }
    // Spades lie in ascending slots, so the first that wins is also the cheapest.
    for (const Card card : state.Hands[state.CurrentSeat]) {
        if (SuitOf(card) == Suit::Spade && CardWouldWin(state, card)) {
            TraceDecision(state, "Trumping...");
            return card;
        }
    }
    TraceDecision(state, "Can not trump!");
    // FinalCheck turns this 0 into the first legal card, so a seat void in hearts gives up its
    // lowest diamond before any club or spade.
    return 0;
}

// Holding the led suit: feed an opponent's nil when last, else the highest
// card of the suit if it wins (not a king opening the suit's first round),
// else the lowest.
Card FollowSuit(GameState& state, Suit led) {
    TraceDecision(state, "Not nilling, and I have cards remaining of this suit.");
    const bool last = IsLastToPlay(state);
    // The order of the two tests matters: NilOpponentWouldWin overwrites this seat's trick slot,
    // and a seat that is not last never gets to it.
    if (last && NilOpponentWouldWin(state)) {
        TraceDecision(state, "Attemping to just give the card to the Nil bid.");
        return LowestDiscard(state);
    }
    Card chosen = HighestOfSuitOrTrump(state, led);
    TraceDecision(state, "My highest appears to be able to catch.");
    if (!last && RankOf(chosen) == kKingRank && TimesLed(state, SuitOf(chosen)) == 1) {
        TraceDecision(state, "Will not introduce king in the first round.");
        // Dropping the king sends the choice to the lowest card below; if the king is the only
        // card of the suit, that is the king again.
        chosen = 0;
    }
    if (!CardWouldWin(state, chosen)) chosen = LowestOfSuit(state, led);
    return chosen;
}

Card ChooseFollowingCard(GameState& state) {
    const Suit led = LedSuit(state);
    // Comes before the void test, so a nil bidder without the led suit does not go looking for a
    // winning ruff.
    if (SelfBidNil(state)) return JustUnderCard(state, led);
    if (CountInHand(state, led) == 0) return RuffIfWinning(state, led);
    return FollowSuit(state, led);
}

Card FinalCheck(const GameState& state, Card chosen) {
    // On lead the wish passed in is ignored. The highest card may be one that cannot be led yet,
    // in which case the legality test below replaces it.
    if (LeadsTrick(state)) {
        chosen = SelfBidNil(state) ? LowestDiscard(state) : HighDiscard(state);
    }
    if (!HoldsCard(state, chosen)) {
        if (TraceEnabled()) {
            TraceDecision(
                state, "I tried playing a card I did not have! (" + std::to_string(chosen) + ")");
        }
        chosen = 0;
    }
    // A card not held has become 0 by now, so legality is asked only of cards in the hand.
    if (chosen <= 0 || !IsLegalCard(state, chosen)) {
        TraceDecision(state,
                      "Have found an invalid cardmove.  Will settle for the FIRST legal card.");
        chosen = FirstLegalCard(state);
    }
    return chosen;
}

}  // namespace

void ComputerPlayWithoutPartners(Table& table) {
    GameState& state = table.State;
    BeginComputerCardTurn(state);
    const Card chosen = LeadsTrick(state) ? 0 : ChooseFollowingCard(state);
    CommitComputerCard(table, FinalCheck(state, chosen));
}

}  // namespace trumbello
