/*
 * Checks how a card's number gives its suit and rank, how the cards of a suit in a hand are
 * counted, and how turns and partners follow from seat numbers.
 */
#include "engine/cards.h"

#include <gtest/gtest.h>

#include "engine/seats.h"

namespace trumbello {
namespace {

struct CardCase {
    Card card;
    Suit suit;
    int rank;
};

class CardModel : public testing::TestWithParam<CardCase> {};

TEST_P(CardModel, SuitAndRank) {
    EXPECT_EQ(SuitOf(GetParam().card), GetParam().suit);
    EXPECT_EQ(RankOf(GetParam().card), GetParam().rank);
}

// Each suit fills 13 numbers, lowest card first: 39 is the last of the third suit, so a diamond of
// rank 13. The jokers 53 and 54 are spades ranked above the ace, and numbers outside 1 to 54 have
// no suit and rank 0.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, CardModel,
    testing::Values(CardCase{1, Suit::Club, 1}, CardCase{13, Suit::Club, 13},
                    CardCase{14, Suit::Spade, 1}, CardCase{26, Suit::Spade, 13},
                    CardCase{27, Suit::Diamond, 1}, CardCase{39, Suit::Diamond, 13},
                    CardCase{40, Suit::Heart, 1}, CardCase{52, Suit::Heart, 13},
                    CardCase{53, Suit::Spade, 14}, CardCase{54, Suit::Spade, 15},
                    CardCase{0, Suit::None, 0}, CardCase{-1, Suit::None, 0},
                    CardCase{55, Suit::None, 0}));

TEST(CardModel, SuitNamesAndCounting) {
    EXPECT_EQ(SuitName(SuitOf(53)), "SPADE");
    EXPECT_EQ(SuitName(Suit::None), "");
    const std::array<Card, kHandSize> hand{14, 53, 54, -1, 0, 1, 2, 40, -1, -1, -1, -1, 0};
    EXPECT_EQ(CountSuit(hand, Suit::Spade), 3);
    EXPECT_EQ(CountSuit(hand, Suit::Club), 2);
    EXPECT_EQ(CountSuit(hand, Suit::Diamond), 0);
    // Slots with 0 or -1 have no suit, but they are not counted as Suit::None either.
    EXPECT_EQ(CountSuit(hand, Suit::None), 0);
}

TEST(Seats, TurnOrderAndPartners) {
    int seat = 1;
    std::array<int, 4> order{};
    for (int& s : order) {
        s = seat;
        seat = NextSeat(seat);
    }
    EXPECT_EQ(order, (std::array<int, 4>{1, 3, 2, 4}));
    EXPECT_EQ(seat, 1);
    // A number that is no seat comes back unchanged.
    EXPECT_EQ(NextSeat(5), 5);
    EXPECT_EQ(NextSeat(0), 0);
    EXPECT_EQ(PartnerOf(3, true), 4);
    EXPECT_EQ(PartnerOf(2, true), 1);
    // Without partners a seat is its own partner.
    EXPECT_EQ(PartnerOf(3, false), 3);
}

}  // namespace
}  // namespace trumbello
