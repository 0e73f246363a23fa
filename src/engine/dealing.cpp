#include "engine/dealing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/table.h"

namespace trumbello {

void BuildDeck(GameState& state) {
    for (int i = 1; i <= state.DeckSize; ++i) state.Deck[i] = i;
    if (state.Rules.UseJokers == 1) {
        state.Deck[27] = kLowJoker;
        state.Deck[40] = kHighJoker;
    }
}

namespace {

constexpr std::uint32_t kBitsRange = 1U << 24;

// The position the single precision formula gives the bits.
constexpr int FloatPosition(std::uint32_t bits) {
    const float uniform = static_cast<float>(bits) * (1.0f / 16777216.0f);
    return std::min(static_cast<int>(1.0f + 52.0f * uniform), kDeckSize);
}

// For each position p, the least bits that give p or more. The formula grows
// with the bits, so each is found by halving.
constexpr auto BuildPositionStarts() {
    std::array<std::uint32_t, kDeckSize + 2> starts{};
    for (int position = 1; position <= kDeckSize + 1; ++position) {
        std::uint32_t low = 0;
        std::uint32_t high = kBitsRange;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (FloatPosition(middle) >= position) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        starts[static_cast<std::size_t>(position)] = low;
    }
    return starts;
}
constexpr auto kPositionStarts = BuildPositionStarts();

}  // namespace

// Rounding can only lift 52 × bits / 2^24 past the next whole number, so the
// position is the exact quotient's or one more.
int ShufflePosition(std::uint32_t bits) {
    const int position = static_cast<int>((std::uint64_t{bits} * kDeckSize) >> 24) + 1;
    return bits >= kPositionStarts[static_cast<std::size_t>(position) + 1] ? position + 1
                                                                           : position;
}

void ShuffleDeck(GameState& state, Random& random) {
    for (int pass = 0; pass < 10; ++pass) {
        for (int k = 1; k <= kDeckSize; ++k) {
            std::swap(state.Deck[k], state.Deck[ShufflePosition(random.Draw24())]);
        }
    }
    state.DealPointer = 1;
}

namespace {

// Display order: diamonds, clubs, hearts, spades, each by rank (the jokers
// rank 14 and 15 above the ace of spades). A slot without a card sorts last.
// The keys of the cards are 1..63, each card's its own.
constexpr int kNoCardKey = 100;
constexpr int DisplayKey(Card card) {
    constexpr std::array<int, 4> kSuitPlace{3, 0, 2, 1};  // spade, diamond, heart, club
    const Suit suit = SuitOf(card);
    if (suit == Suit::None) return kNoCardKey;
    return kSuitPlace[static_cast<std::size_t>(suit)] * 16 + RankOf(card);
}

constexpr auto BuildCardsByKey() {
    std::array<Card, 64> cards{};
    for (Card card = 1; card <= kHighJoker; ++card)
        cards[static_cast<std::size_t>(DisplayKey(card))] = card;
    return cards;
}
constexpr auto kCardsByKey = BuildCardsByKey();

HandArray SortedByComparison(HandArray hand) {
    for (Card& card : hand) {
        if (SuitOf(card) == Suit::None) card = kNoCard;
    }
    std::sort(hand.begin(), hand.end(),
              [](Card a, Card b) { return DisplayKey(a) < DisplayKey(b); });
    return hand;
}

// Each card sets its key's bit and the bits read upwards give the order, the
// empty slots after the cards. A hand holding a card twice, which no deal
// makes, is sorted by comparison.
HandArray SortedHand(const HandArray& hand) {
    std::uint64_t keys = 0;
    int cards = 0;
    for (const Card card : hand) {
        if (SuitOf(card) == Suit::None) continue;
        keys |= std::uint64_t{1} << DisplayKey(card);
        ++cards;
    }
    if (std::popcount(keys) != cards) return SortedByComparison(hand);
    HandArray sorted{};  // every slot kNoCard
    for (Card& slot : sorted) {
        if (keys == 0) break;
        slot = kCardsByKey[static_cast<std::size_t>(std::countr_zero(keys))];
        keys &= keys - 1;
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
    table.View.SetBusyPointer(Pointer::Busy);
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
    table.View.SetBusyPointer(Pointer::Normal);
}

}  // namespace trumbello
