/*
 * Scans the thirteen slots of the acting seat to tell what it holds and which card lies at either
 * end of a suit or of its legal cards. The suit lookups compare no ranks: they stop at the first
 * match from one end, so they are right only while the hand stays in display order. The legal-card
 * lookups read a bit mask in which bit n stands for slot n.
 */
#include "ai/hand_queries.h"

#include <algorithm>
#include <bit>

#include "engine/game_state.h"
#include "engine/trick_play.h"

namespace trumbello {

bool HoldsCard(const GameState& state, Card card) {
    const HandArray& hand = ActingHand(state);
    // Empty slots hold 0 or -1, so without the first test a search for "no card" could find one
    // and report it as held.
    return card > 0 && std::find(hand.begin(), hand.end(), card) != hand.end();
}

bool HoldsRankInSuit(const GameState& state, int rank, Suit suit) {
    const HandArray& hand = ActingHand(state);
    const bool held = std::any_of(hand.begin(), hand.end(), [&](Card card) {
        return suit != Suit::None && SuitOf(card) == suit && RankOf(card) == rank;
    });
    return held;
}

int CountInHand(const GameState& state, Suit suit) {
    return CountSuit(ActingHand(state), suit);
}

bool OnlySpadesLeft(const GameState& state) {
    const HandArray& hand = ActingHand(state);
    const bool sideSuitHeld = std::any_of(hand.begin(), hand.end(), [](Card card) {
        const Suit suit = SuitOf(card);
        return suit != Suit::None && suit != Suit::Spade;
    });
    return !sideSuitHeld;
}

Card LowestOfSuit(const GameState& state, Suit suit) {
    if (suit == Suit::None) return -1;
    for (const Card card : ActingHand(state)) {
        if (SuitOf(card) == suit) return card;
    }
    return -1;
}

Card HighestOfSuitOrTrump(const GameState& state, Suit suit) {
    const HandArray& hand = ActingHand(state);
    if (suit != Suit::None) {
        for (auto slot = hand.rbegin(); slot != hand.rend(); ++slot) {
            if (SuitOf(*slot) == suit) return *slot;
        }
    }
    return LowestOfSuit(state, Suit::Spade);
}

Card FirstLegalCard(const GameState& state) {
    const unsigned legal = LegalSlots(state);
    // A mask of binary 10100 gives slot 2 here and slot 4 in LastLegalCard (bit width 5, less 1).
    // An empty mask has to be caught first, as both formulas would then index outside the hand.
    return legal == 0 ? 0 : ActingHand(state)[static_cast<std::size_t>(std::countr_zero(legal))];
}

Card LastLegalCard(const GameState& state) {
    const unsigned legal = LegalSlots(state);
    return legal == 0 ? 0 : ActingHand(state)[static_cast<std::size_t>(std::bit_width(legal) - 1)];
}

}  // namespace trumbello
