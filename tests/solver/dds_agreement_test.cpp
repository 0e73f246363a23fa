#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "ai/solver/solver.h"
#include "solver_support/dds_reference.h"
#include "solver_support/random_positions.h"

namespace trumbello::solver {
namespace {

// Positions of each kind checked; TRUMBELLO_DDS_POSITIONS asks for more (the
// sanitized build runs these several times slower).
int PositionsToCheck(int usual) {
    const char* asked = std::getenv("TRUMBELLO_DDS_POSITIONS");
    return asked != nullptr ? std::atoi(asked) : usual;
}

struct DdsCase {
    std::string Name;
    RandomShape Shape;
    int Positions;
};

class DdsAgreement : public testing::TestWithParam<DdsCase> {};

// Without jokers and with spades broken Spades is bridge with spades as
// trumps: the tricks of the side to play are those of DDS, exactly.
TEST_P(DdsAgreement, SameTricksAsDds) {
    const DdsCase& test = GetParam();
    std::mt19937_64 random(
        static_cast<std::uint64_t>(test.Shape.CardsEach * 64 + test.Shape.Played));
    Solver solver(16);
    const int positions = PositionsToCheck(test.Positions);
    for (int i = 0; i < positions; ++i) {
        const SearchState state = RandomPosition(random, test.Shape);
        ASSERT_EQ(solver.SideTricks(state, state.ToPlay, true), DdsSideTricks(state))
            << "position " << i;
    }
}

void PrintTo(const DdsCase& test, std::ostream* out) {
    *out << test.Name;
}

// A table far too small for the search fills again and again and is
// emptied each time: the answers stay exact, only slower.
TEST(DdsAgreementTinyTable, SameTricksAsDds) {
    std::mt19937_64 random(4);
    Solver solver(2);
    for (int i = 0; i < 40; ++i) {
        const SearchState state = RandomPosition(random, {7, 1, false, true});
        ASSERT_EQ(solver.SideTricks(state, state.ToPlay, true), DdsSideTricks(state))
            << "position " << i;
    }
}

// Whole 13-card deals take up to seconds each: only when asked for, with
// TRUMBELLO_DDS_FULL_DEALS=N (the benchmark also compares 1,000 of them).
TEST(DdsAgreementFullDeals, SameTricksAsDds) {
    const char* asked = std::getenv("TRUMBELLO_DDS_FULL_DEALS");
    if (asked == nullptr) GTEST_SKIP() << "TRUMBELLO_DDS_FULL_DEALS not set";
    std::mt19937_64 random(13);
    Solver solver;
    for (int i = 0; i < std::atoi(asked); ++i) {
        const SearchState state = RandomPosition(random, {13, 0, false, true});
        ASSERT_EQ(solver.SideTricks(state, state.ToPlay, true), DdsSideTricks(state))
            << "deal " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DdsAgreement,
    testing::Values(DdsCase{"FiveCardDeals", {5, 0, false, true}, 150},
                    DdsCase{"SevenCardDealsPartPlayed", {7, 3, false, true}, 100},
                    DdsCase{"FullDealsLastSixTricks", {13, 29, false, true}, 150},
                    DdsCase{"FullDealsLastFourTricks", {13, 38, false, true}, 300},
                    DdsCase{"TenCardDeals", {10, 0, false, true}, 20}),
    [](const testing::TestParamInfo<DdsCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace trumbello::solver
