/*
 * Picks a card from the acting seat's hand by scanning its slots, without playing it or changing
 * the state. The scans rely on the slots running from low to high within a suit: walking up meets
 * the lowest match first, walking down the highest. A helper that finds nothing answers 0, which
 * sends its caller on to the next fallback or out as no choice.
 */
#include "ai/card_choices.h"

#include "ai/hand_queries.h"
#include "ai/partner_queries.h"
#include "ai/trick_queries.h"
#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"

namespace trumbello {

namespace {

bool IsSideSuit(Card card) {
    const Suit suit = SuitOf(card);
    return suit != Suit::None && suit != Suit::Spade;
}

// Scanning slots 12 down to 0: the highest held card of `suit` that is also of
// the led suit and ranks below `below`, 0 if none.
Card HighestBelow(const GameState& state, Suit suit, Suit led, int below) {
    const HandArray& hand = ActingHand(state);
    for (auto slot = hand.rbegin(); slot != hand.rend(); ++slot) {
        if (suit != Suit::None && SuitOf(*slot) == suit && suit == led && RankOf(*slot) < below) {
            return *slot;
        }
    }
    return 0;
}

// The lowest card of the led suit if it is held, else 0.
Card LowestOfLedSuit(const GameState& state, Suit led) {
    return CountInHand(state, led) > 0 ? LowestOfSuit(state, led) : 0;
}

// Any lookup result that is not above 0 becomes 0, the one value callers read as no card.
Card LowestSpade(const GameState& state) {
    const Card spade = LowestOfSuit(state, Suit::Spade);
    return spade > 0 ? spade : 0;
}

Card HighestSpade(const GameState& state) {
    return CountInHand(state, Suit::Spade) > 0 ? HighestOfSuitOrTrump(state, Suit::Spade) : 0;
}

// The highest-ranked non-spade, scanning 12 down to 0 and replacing only on a
// strictly higher rank; legality is not asked.
Card HighestSideCard(const GameState& state) {
    const HandArray& hand = ActingHand(state);
    Card kept = 0;
    for (auto slot = hand.rbegin(); slot != hand.rend(); ++slot) {
        if (IsSideSuit(*slot) && RankOf(*slot) > RankOf(kept)) kept = *slot;
    }
    return kept;
}

Card HighDiscardOfSpades(const GameState& state) {
    const bool partnerNil = PartnerBidNil(state);
    const bool bidMade = TeamBidMade(state);
    if (partnerNil && bidMade) return 0;
    return !partnerNil && bidMade ? HighestSpade(state) : LowestSpade(state);
}

}  // namespace

Card JustOverCard(const GameState& state, Suit suit) {
    const Suit led = LedSuit(state);
    const int best = HighestRankInTrick(state, led);
    // The slots are walked upwards, so the first card above `best` is also the cheapest one. With
    // ranks 4, 8 and 11 held over a best of 7, the 8 is returned.
    for (const Card card : ActingHand(state)) {
        if (suit != Suit::None && SuitOf(card) == suit && suit == led && RankOf(card) > best) {
            return card;
        }
    }
    return LowestOfLedSuit(state, led);
}

Card JustUnderCard(const GameState& state, Suit suit) {
    const Suit led = LedSuit(state);
    if (state.Tally[state.CurrentSeat].Bid == "NIL" && CountInHand(state, suit) == 0) {
        if (!SpadeInTrick(state)) return HighDiscard(state);
        const int bestSpade = HighestRankInTrick(state, Suit::Spade);
        // Spade is given as both the wanted and the led suit because HighestBelow matches only
        // when the two agree, whatever suit was really led.
        const Card under = HighestBelow(state, Suit::Spade, Suit::Spade, bestSpade);
        return under > 0 ? under : HighDiscard(state);
    }
    const Card under = HighestBelow(state, suit, led, HighestRankInTrick(state, led));
    return under > 0 ? under : LowestOfLedSuit(state, led);
}

Card LowestDiscard(const GameState& state) {
    if (OnlySpadesLeft(state)) return LowestSpade(state);
    const HandArray& hand = ActingHand(state);
    Card kept = 0;
    // One above the ace, so the first legal side card is taken whatever its rank.
    int keptRank = kAceRank + 1;
    for (auto slot = hand.rbegin(); slot != hand.rend(); ++slot) {
        if (IsSideSuit(*slot) && IsLegalCard(state, *slot) && RankOf(*slot) < keptRank) {
            kept = *slot;
            keptRank = RankOf(*slot);
        }
    }
    return kept;
}

Card HighDiscard(const GameState& state) {
    if (OnlySpadesLeft(state)) return HighDiscardOfSpades(state);
    const Card kept = HighestSideCard(state);
    // The deuce has rank 1, so below 6 means a six or lower. With a six (5) kept, a highest spade
    // of seven (6) replaces it, while a five of spades (4) does not.
    if (PartnerBidNil(state) && RankOf(kept) < 6 && CountInHand(state, Suit::Spade) > 0) {
        const Card spade = HighestOfSuitOrTrump(state, Suit::Spade);
        if (RankOf(spade) > RankOf(kept)) return spade;
    }
    return kept;
}

}  // namespace trumbello
