#include "engine/dealing.h"

#include <algorithm>
#include <utility>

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

// Diamonds, clubs, hearts, spades; each pass takes the ranks in ascending order.
constexpr std::array<std::pair<Suit, int>, 4> kSortPasses{
    {{Suit::Diamond, 13}, {Suit::Club, 13}, {Suit::Heart, 13}, {Suit::Spade, 15}}};

HandArray SortedHand(const HandArray& hand) {
    HandArray sorted{};
    std::size_t next = 0;
    for (const auto& [suit, topRank] : kSortPasses) {
        for (int rank = 1; rank <= topRank; ++rank) {
            for (const Card card : hand) {
                if (SuitOf(card) == suit && RankOf(card) == rank) sorted[next++] = card;
            }
        }
    }
    return sorted;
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
