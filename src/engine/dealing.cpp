#include "engine/dealing.h"

#include <algorithm>

#include "engine/table.h"

namespace trumbello {

void BuildDeck(GameState& state) {
    for (int i = 1; i <= state.DeckSize; ++i) state.Deck[i] = i;
    if (state.Rules.UseJokers == 1) {
        state.Deck[27] = kLowJoker;
        state.Deck[40] = kHighJoker;
    }
}

void ShuffleDeck(GameState& state, Random& random) {
    for (int pass = 0; pass < 10; ++pass) {
        for (int k = 1; k <= kDeckSize; ++k) {
            const int r = std::min(static_cast<int>(1.0f + 52.0f * random.Uniform()), kDeckSize);
            std::swap(state.Deck[k], state.Deck[r]);
        }
    }
    state.DealPointer = 1;
}

namespace {

// Display order: diamonds, clubs, hearts, spades, each by rank (the jokers
// rank 14 and 15 above the ace of spades). A slot without a card sorts last.
int DisplayKey(Card card) {
    constexpr std::array<int, 4> kSuitPlace{3, 0, 2, 1};  // spade, diamond, heart, club
    const Suit suit = SuitOf(card);
    if (suit == Suit::None) return 100;
    return kSuitPlace[static_cast<std::size_t>(suit)] * 16 + RankOf(card);
}

HandArray SortedHand(HandArray hand) {
    for (Card& card : hand) {
        if (SuitOf(card) == Suit::None) card = kNoCard;
    }
    std::sort(hand.begin(), hand.end(),
              [](Card a, Card b) { return DisplayKey(a) < DisplayKey(b); });
    return hand;
}

}  // namespace

void SortHands(GameState& state) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        state.Hands[seat] = SortedHand(state.Hands[seat]);
    }
}

void DealHand(Table& table) {
    GameState& state = table.State;
    table.View.SetBusyPointer(11);
    BuildDeck(state);
    ShuffleDeck(state, table.Rng);
    table.View.ResetHandTags();
    for (int slot = 0; slot < kHandSize; ++slot) {
        for (int seat = 1; seat <= kPlayerSeats; ++seat) {
            state.Hands[seat][slot] = state.Deck[state.DealPointer++];
        }
    }
    table.View.SetHandFaceDown();
    SortHands(state);
    table.View.ShowHand();
    table.View.SetBusyPointer(0);
}

}  // namespace trumbello
