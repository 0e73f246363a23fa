/*
 * Answers questions about the running trick from its cards and leader, changing nothing. The win
 * test builds on the other suit and rank lookups, weighing spades first and the led suit second.
 * The scans start at slot 1, so slot 0 of the trick cards never counts.
 */
#include "ai/trick_queries.h"

#include <algorithm>

#include "engine/game_state.h"
#include "engine/trick_settlement.h"

namespace trumbello {

Suit LedSuit(const GameState& state) {
    return SuitOf(state.TrickCards[state.TrickLeader]);
}

bool CardWouldWin(const GameState& state, Card card) {
    const Suit led = LedSuit(state);
    const Suit suit = SuitOf(card);
    const bool spadeInTrick = SpadeInTrick(state);
    const int rank = RankOf(card);
    if (suit == Suit::Spade && !spadeInTrick) return true;
    if (spadeInTrick && suit != Suit::Spade) return false;
    // Within the led suit rank decides: when its highest is 11, rank 10 fails and 11 passes.
    if (suit != Suit::None && suit == led && !spadeInTrick &&
        rank >= HighestRankInTrick(state, led)) {
        return true;
    }
    // Here the card is a spade and a spade lies in the trick, whatever was led.
    if (spadeInTrick && rank >= HighestRankInTrick(state, Suit::Spade)) return true;
    // Discards of another suit also end here, as do non-spades before anything is led.
    return false;
}

bool IsLastToPlay(const GameState& state) {
    const auto played = std::count_if(state.TrickCards.begin() + 1, state.TrickCards.end(),
                                      [](Card card) { return card > 0; });
    return played == 3;
}

int HighestRankInTrick(const GameState& state, Suit suit) {
    int highest = 0;
    if (suit == Suit::None) return highest;
    for (auto card = state.TrickCards.begin() + 1; card != state.TrickCards.end(); ++card) {
        if (SuitOf(*card) == suit) highest = std::max(highest, RankOf(*card));
    }
    return highest;
}

int TimesLed(const GameState& state, Suit suit) {
    return suit == Suit::None ? 0 : state.LeadCount(suit);
}

}  // namespace trumbello
