/*
 * Checks the bit tricks on 64-bit card sets against slow loops and fixed values. The packed seat
 * list is compared with a bit-by-bit version, both through PackedSeats and through
 * PackedSeatsPortable; the suit counts are compared with a popcount of each 16-bit suit. The
 * random inputs use fixed seeds, so a failing index can be reproduced.
 */
#include "ai/solver/packed_seats.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace trumbello::solver {
namespace {

// Seat by seat and card by card, the plain way.
std::uint64_t SeatsOneByOne(std::uint64_t lowBits, std::uint64_t highBits, std::uint64_t cards) {
    std::uint64_t packed = 0;
    unsigned place = 0;
    for (unsigned bit = 0; bit < 64; ++bit) {
        if (((cards >> bit) & 1U) == 0) continue;
        // Two bits per card, the lowest card first. Seats 1, 3 and 2 give 1 + (3 << 2) + (2 << 4)
        // = 45, or 0b101101.
        packed |= (((lowBits >> bit) & 1U) + 2 * ((highBits >> bit) & 1U)) << place;
        place += 2;
    }
    return packed;
}

TEST(PackedSeats, ListsTheSeatsOfTheCardsInOrderWhicheverWayItIsBuilt) {
    // Cards at places 1, 4 and 9 held by seats 1, 3 and 2.
    EXPECT_EQ(PackedSeats(0b0000010010ULL, 0b1000010000ULL, 0b1000010010ULL), 0b101101ULL);
    std::mt19937_64 random(5);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t low = random();
        const std::uint64_t high = random();
        // Cards of one suit at a time, moving to the next suit with i. At most 16 cards need 32
        // bits, so the packed list fits the word.
        const std::uint64_t cards = (random() & 0xFFFFULL) << (16 * (i % 4));
        const std::uint64_t expected = SeatsOneByOne(low, high, cards);
        ASSERT_EQ(PackedSeats(low, high, cards), expected) << i;
        ASSERT_EQ(PackedSeatsPortable(low, high, cards), expected) << i;
    }
}

TEST(PackedSeats, ReversedBitsMirrorTheWord) {
    EXPECT_EQ(ReverseBits(1), 1ULL << 63);
    EXPECT_EQ(ReverseBits(0x00000000000000F1ULL), 0x8F00000000000000ULL);
    EXPECT_EQ(ReverseBits(ReverseBits(0x0123456789ABCDEFULL)), 0x0123456789ABCDEFULL);
    // Reversing twice would also hold for a function that changes nothing, so the mirrored value
    // itself is checked too.
    EXPECT_EQ(ReverseBits(0x0123456789ABCDEFULL), 0xF7B3D591E6A2C480ULL);
}

TEST(PackedSeats, SuitCountsTellEachSuitsCards) {
    std::mt19937_64 random(9);
    for (int i = 0; i < 2000; ++i) {
        // As many cards as a hand holds, with the jokers' places in suit 0.
        std::uint64_t cards = 0;
        for (int card = 0; card < 13; ++card) cards |= 1ULL << (random() % 64);
        std::uint64_t expected = 0;
        for (unsigned suit = 0; suit < 4; ++suit) {
            const auto count =
                static_cast<std::uint64_t>(std::popcount((cards >> (16 * suit)) & 0xFFFFULL));
            // Four bits hold a suit's count, as 13 draws give at most 13. Repeated draws merge, so
            // there may be fewer cards.
            expected |= count << (4 * suit);
        }
        ASSERT_EQ(SuitCounts(cards), expected) << std::hex << cards;
    }
}

}  // namespace
}  // namespace trumbello::solver
