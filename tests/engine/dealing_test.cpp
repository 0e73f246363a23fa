#include "engine/dealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::TableFixture;

std::vector<Card> AllDealtCards(const GameState& state) {
    std::vector<Card> cards;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        cards.insert(cards.end(), state.Hands[seat].begin(), state.Hands[seat].end());
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

TEST(Dealing, EveryCardOnceWithoutJokers) {
    TableFixture f;
    DealHand(f.table);
    std::vector<Card> expected(52);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(AllDealtCards(f.state), expected);
    EXPECT_EQ(f.state.DealPointer, 53);
}

TEST(Dealing, JokersReplaceTheRedDeuces) {
    TableFixture f;
    f.state.Rules.UseJokers = 1;
    BuildDeck(f.state);
    EXPECT_EQ(f.state.Deck[27], 53);
    EXPECT_EQ(f.state.Deck[40], 54);
    DealHand(f.table);
    const auto cards = AllDealtCards(f.state);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 27), 0);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 40), 0);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 53), 1);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 54), 1);
    EXPECT_EQ(cards.size(), 52U);
}

TEST(Dealing, SeatOneGetsEveryFourthCardFromTheTop) {
    TableFixture f;
    DealHand(f.table);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        std::vector<Card> expected;
        for (int position = seat; position <= 52; position += 4) {
            expected.push_back(f.state.Deck[position]);
        }
        std::vector<Card> hand(f.state.Hands[seat].begin(), f.state.Hands[seat].end());
        std::sort(expected.begin(), expected.end());
        std::sort(hand.begin(), hand.end());
        EXPECT_EQ(hand, expected) << "seat " << seat;
    }
}

TEST(Dealing, OneGeneratorGivesReproducibleButFreshDeals) {
    TableFixture first(42);
    TableFixture second(42);
    DealHand(first.table);
    DealHand(second.table);
    EXPECT_EQ(first.state.Hands, second.state.Hands);

    const auto earlier = first.state.Hands;
    DealHand(first.table);  // dealt at once after the first: still a new deal
    EXPECT_NE(first.state.Hands, earlier);
}

TEST(Dealing, ShuffleIsAPermutation) {
    TableFixture f;
    BuildDeck(f.state);
    ShuffleDeck(f.state, f.rng);
    std::vector<Card> deck(f.state.Deck.begin() + 1, f.state.Deck.end());
    std::sort(deck.begin(), deck.end());
    std::vector<Card> expected(52);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(deck, expected);
    EXPECT_EQ(f.state.DealPointer, 1);
}

TEST(SortHands, DiamondsClubsHeartsSpadesThenJokers) {
    TableFixture f;
    f.state.Hands[1] = {54, 14, 1, 27, 40, 53, 26, 13, 39, 52, 2, 28, 41};
    SortHands(f.state);
    const HandArray expected{27, 28, 39, 1, 2, 13, 40, 41, 52, 14, 26, 53, 54};
    EXPECT_EQ(f.state.Hands[1], expected);
}

}  // namespace
}  // namespace trumbello
