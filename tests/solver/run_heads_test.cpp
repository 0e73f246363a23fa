#include "ai/solver/run_heads.h"

#include <gtest/gtest.h>

#include <random>

namespace trumbello::solver {
namespace {

TEST(RunHeads, TheHighestOfEachRunOfTouchingCards) {
    // Suit 0: mine at 5, 6 and 9 with 7 out elsewhere, 8 gone; suit 1: mine
    // at 16 and 31, the suit's top card.
    const std::uint64_t mine =
        (1ULL << 5) | (1ULL << 6) | (1ULL << 9) | (1ULL << 16) | (1ULL << 31);
    const std::uint64_t out = mine | (1ULL << 7) | (1ULL << 20);
    const std::uint64_t heads = (1ULL << 6) | (1ULL << 9) | (1ULL << 16) | (1ULL << 31);
    EXPECT_EQ(RunHeadsPortable(mine, out), heads);
    EXPECT_EQ(RunHeads(mine, out), heads);
}

TEST(RunHeads, BothWaysAgreeOnRandomCards) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 4000; ++i) {
        const std::uint64_t out = random() & random();
        const std::uint64_t mine = out & random();
        ASSERT_EQ(RunHeads(mine, out), RunHeadsPortable(mine, out)) << i;
    }
}

}  // namespace
}  // namespace trumbello::solver
