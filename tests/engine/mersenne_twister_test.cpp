#include "engine/mersenne_twister.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace trumbello {
namespace {

// Deals are reproducible from a seed only while the generator gives exactly
// the standard engine's numbers, across several refills of its state.
TEST(MersenneTwister64Test, GivesTheStandardEnginesNumbers) {
    const std::uint64_t seeds[] = {0, 1, 5489, 2024, 0x0123456789ABCDEF, ~std::uint64_t{0}};
    for (const std::uint64_t seed : seeds) {
        MersenneTwister64 ours(seed);
        std::mt19937_64 standard(seed);
        for (int draw = 0; draw < 2000; ++draw) {
            ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << draw;
        }
    }
}

TEST(MersenneTwister64Test, TenThousandthNumberOfTheDefaultSeed) {
    MersenneTwister64 engine(5489);
    for (int draw = 1; draw < 10000; ++draw) engine();
    EXPECT_EQ(engine(), 9981545732273789042ULL);
}

}  // namespace
}  // namespace trumbello
