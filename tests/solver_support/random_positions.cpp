/*
 * Builds repeatable test positions: a shuffled deck is dealt, then legal cards are played at
 * random through the search state's own rules. The caller's generator supplies every choice, so
 * successive calls give different positions.
 */
#include "random_positions.h"

#include <algorithm>
#include <vector>

namespace trumbello::solver {

SearchState RandomPosition(std::mt19937_64& random, const RandomShape& shape) {
    std::vector<int> deck;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) deck.push_back(16 * suit + rank);
    }
    if (shape.Jokers) {
        // The jokers take bits 14 and 15, just above the ace of spades at 13, and the deck stays
        // at 52 cards.
        std::replace(deck.begin(), deck.end(), 16 * 1 + 1, 14);  // the deuce of diamonds
        std::replace(deck.begin(), deck.end(), 16 * 2 + 1, 15);  // the deuce of hearts
    }
    std::shuffle(deck.begin(), deck.end(), random);
    Deal deal;
    // Dealt in turn to the four seats; more than 13 cards each would run past the deck.
    for (std::size_t i = 0; i < static_cast<std::size_t>(4 * shape.CardsEach); ++i)
        deal.Hands[i % 4] |= expert::BitSet(deck[i]);
    deal.Leader = static_cast<int>(random() % 4);
    deal.SpadesBroken = shape.SpadesBroken;
    SearchState state = StartState(deal);
    for (int i = 0; i < shape.Played; ++i) {
        const CardSet legal = state.LegalMoves();
        // Played may not exceed the cards dealt: with no legal card left this would divide by
        // zero.
        const auto pick = static_cast<int>(random() % static_cast<unsigned>(expert::Count(legal)));
        state.Play(expert::NthBit(legal, pick));
    }
    // Counts the undealt tricks as done: five tricks left give 8.
    state.TricksDone = static_cast<std::int8_t>(13 - TricksLeft(state));
    state.Tricks = {};
    return state;
}

}  // namespace trumbello::solver
