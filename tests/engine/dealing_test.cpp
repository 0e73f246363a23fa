#include "engine/dealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The deal of one seed, card by card, in display order. The generator, the
// shuffle and the dealing order together decide it: a change to any of them
// deals other cards to the same seed, and a game log or a reported deal no
// longer replays.
TEST(Dealing, SeedTwentyTwentyFourDealsTheseHands) {
    TableFixture f(2024);
    DealHand(f.table);
    const std::array<HandArray, kPlayerSeats + 1> expected{{
        {},
        // D 5 6 Q, C 4 10 A, H 3 7 9 K, S 9 10 A
        {30, 31, 37, 3, 9, 13, 41, 45, 47, 51, 21, 22, 26},
        // D 7 9 A, C 3 5 6 7 J Q, H 2 5 Q, S 3
        {32, 34, 39, 2, 4, 5, 6, 10, 11, 40, 43, 50, 15},
        // D 2 3 10 J, C 8, H 4 6 8 10, S 6 J Q K
        {27, 28, 35, 36, 7, 42, 44, 46, 48, 18, 23, 24, 25},
        // D 4 8 K, C 2 9 K, H J A, S 2 4 5 7 8
        {29, 33, 38, 1, 8, 12, 49, 52, 14, 16, 17, 19, 20},
    }};
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        EXPECT_EQ(f.state.Hands[seat], expected[seat]) << "seat " << seat;
    }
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

struct SortCase {
    const char* name;
    HandArray hand;
    HandArray sorted;
};

class SortHandsCases : public testing::TestWithParam<SortCase> {};

TEST_P(SortHandsCases, PutsTheHandInDisplayOrder) {
    TableFixture f;
    f.state.Hands[2] = GetParam().hand;
    SortHands(f.state);
    EXPECT_EQ(f.state.Hands[2], GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, SortHandsCases,
    testing::Values(SortCase{"DiamondsClubsHeartsSpadesThenJokers",
                             {54, 14, 1, 27, 40, 53, 26, 13, 39, 52, 2, 28, 41},
                             {27, 28, 39, 1, 2, 13, 40, 41, 52, 14, 26, 53, 54}},
                    SortCase{"EmptyAndGoneSlotsLastAsEmpty",
                             {-1, 20, 0, 3, -1, 30, 0, 0, 0, 0, 0, 0, 99},
                             {30, 3, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                    SortCase{"ACardHeldTwiceStaysTwice",
                             {45, 7, 45, 33, -1, 7, 0, 0, 0, 0, 0, 0, 0},
                             {33, 7, 7, 45, 45, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<SortCase>& sort) { return sort.param.name; });

// The shuffle's swap positions come from whole-number arithmetic; for every
// one of the 2^24 draws they are those of the single precision formula.
TEST(ShufflePosition, EqualsTheSinglePrecisionFormulaForEveryDraw) {
    std::uint32_t differing = 0;
    for (std::uint32_t bits = 0; bits < (1U << 24); ++bits) {
        const float uniform = static_cast<float>(bits) * (1.0f / 16777216.0f);
        const int expected = std::min(static_cast<int>(1.0f + 52.0f * uniform), 52);
        if (ShufflePosition(bits) != expected) ++differing;
    }
    EXPECT_EQ(differing, 0U);
    EXPECT_EQ(ShufflePosition(0), 1);
    EXPECT_EQ(ShufflePosition((1U << 24) - 1), 52);
}

}  // namespace
}  // namespace trumbello
