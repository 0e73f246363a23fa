#include "ai/solver/solver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "answer.h"
#include "brute_force.h"
#include "position_line.h"
#include "solver_support/random_positions.h"

namespace trumbello::solver {
namespace {

// Table seats (bit s for seat s) of search seats (bit s - 1).
unsigned TableSeats(unsigned searchSeats) {
    return searchSeats << 1;
}

int BruteSide(const SearchState& state, int seat, bool partners) {
    GameState engine = EngineState(state);
    const unsigned side = TableSeats(SideOf(seat, partners));
    return BruteForceTricks(engine, side, side);
}

bool BruteNilSet(const SearchState& state, int nilSeat, bool partners) {
    GameState engine = EngineState(state);
    const unsigned opponents = TableSeats(~SideOf(nilSeat, partners) & 0xFU);
    return BruteForceTricks(engine, TableSeats(1U << nilSeat), opponents) > 0;
}

struct SmallCase {
    std::string Name;
    std::string Line;
    std::string Expected;
};

void PrintTo(const SmallCase& test, std::ostream* out) {
    *out << test.Line;
}

class SmallPositions : public testing::TestWithParam<SmallCase> {};

// Each position's answer as the tool prints it, and every count of it (each
// seat's side, both with and without partners, and each seat's nil) the
// same as trying every card.
TEST_P(SmallPositions, AnswerAsExpectedAndAsBruteForce) {
    const SmallCase& test = GetParam();
    const solve::ParsedLine parsed = solve::ParseLine(test.Line, {});
    ASSERT_TRUE(parsed.Parsed) << parsed.Error;
    Solver solver(12);
    EXPECT_EQ(solve::Answer(*parsed.Parsed, solver), test.Expected);

    const SearchState state = StartState(parsed.Parsed->Deal);
    for (const bool partners : {true, false}) {
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(solver.SideTricks(state, seat, partners), BruteSide(state, seat, partners))
                << "seat " << seat + 1 << (partners ? " with" : " without") << " partners";
            EXPECT_EQ(solver.NilCanBeSet(state, seat, partners), BruteNilSet(state, seat, partners))
                << "nil of seat " << seat + 1 << (partners ? " with" : " without") << " partners";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SmallPositions,
    testing::Values(
        // Nothing but spades in hand: they may be led before spades are broken.
        SmallCase{"OnlySpadesLedUnbroken", "AK... .AK.. .QJ.. .T9..", "2 0"},
        // With a diamond in hand the leader must lead it and seat 3 trumps.
        SmallCase{"UnbrokenSpadesCostTheLead", "A..A. ..32. 2.2.. ..54.", "1 1"},
        SmallCase{"BrokenSpadesDrawTheTrump", "A..A. ..32. 2.2.. ..54. --broken", "2 0"},
        // The big joker beats the little one, which beats the ace of spades.
        SmallCase{"BigJokerTakesTheTrick", "L... A... B... K... --broken", "0 1"},
        SmallCase{"LittleJokerOverTheAce", "L... 2... A... K... --broken", "1 0"},
        // A joker on a heart lead wins it; a seat holding hearts may not trump.
        SmallCase{"JokerTrumpsAHeart", ".A.. .2.. L... .K..", "0 1"},
        SmallCase{"HoldingTheSuitNoTrump", ".A..2 .2..3 L.3.. .K..4", "1 1"},
        // Seat 3 led the heart king, seat 2 follows, then seat 4 and seat 1.
        SmallCase{"TrickInProgress", ".A..2 .Q..3 ...4 .J..5 --leader 3 --trick HK", "1 1"},
        SmallCase{"TrickOfThreeCards", ".A.. ... ... ... --leader 3 --trick HK,H2,H3", "1 0"},
        // A higher diamond thrown on a heart lead never wins.
        SmallCase{"OffSuitNeverWins", ".2.. ..A. .3.. ..K. --leader 1", "0 1"},
        SmallCase{"NoPartnersEachAlone", "A.A.. K.K.. Q.Q.. J.J.. --broken --no-partners",
                  "2 0 0 0"},
        SmallCase{"NilKeptByDucking", ".2.. .A.. .K.. .Q.. --nil 1", "0"},
        SmallCase{"NilSetWithTheOnlyTrump", "2... .A.. .K.. .Q.. --nil 1 --leader 3 --broken", "1"},
        SmallCase{"CardValuesOfTheLeader", ".A2.. ..32. .K.4. .Q.5. --cards", "2 0 HA=2 H2=0"}),
    [](const testing::TestParamInfo<SmallCase>& param) { return param.param.Name; });

struct RandomCase {
    RandomShape Shape;
    int Positions;
};

void PrintTo(const RandomCase& test, std::ostream* out) {
    *out << test.Shape.CardsEach << " cards, " << test.Shape.Played << " played";
}

std::string ShapeName(const testing::TestParamInfo<RandomCase>& param) {
    const RandomShape& shape = param.param.Shape;
    return std::to_string(shape.CardsEach) + "Cards" + std::to_string(shape.Played) + "Played" +
           (shape.Jokers ? "Jokers" : "") + (shape.SpadesBroken ? "Broken" : "");
}

class RandomPositions : public testing::TestWithParam<RandomCase> {};

// Random small positions, every question of the solver against trying every
// card: each seat's side with and without partners, each seat's nil, and the
// value of each legal card of the seat to play.
TEST_P(RandomPositions, AgreeWithBruteForce) {
    const RandomCase& test = GetParam();
    std::mt19937_64 random(
        static_cast<std::uint64_t>(test.Shape.CardsEach * 97 + test.Shape.Played * 13 +
                                   test.Shape.Jokers * 5 + test.Shape.SpadesBroken));
    Solver solver(14);
    for (int i = 0; i < test.Positions; ++i) {
        const SearchState state = RandomPosition(random, test.Shape);
        for (const bool partners : {true, false}) {
            for (int seat = 0; seat < 4; ++seat) {
                ASSERT_EQ(solver.SideTricks(state, seat, partners),
                          BruteSide(state, seat, partners))
                    << "position " << i << " seat " << seat + 1 << " partners " << partners;
                ASSERT_EQ(solver.NilCanBeSet(state, seat, partners),
                          BruteNilSet(state, seat, partners))
                    << "position " << i << " nil seat " << seat + 1 << " partners " << partners;
            }
            for (const CardValue& value : solver.CardValues(state, partners)) {
                SearchState next = state;
                next.Play(value.Bit);
                const bool won =
                    next.InTrick == 0 && ((SideOf(state.ToPlay, partners) >> next.Leader) & 1U);
                const int after = next.Hands[static_cast<std::size_t>(next.ToPlay)] == 0
                                      ? 0
                                      : BruteSide(next, state.ToPlay, partners);
                ASSERT_EQ(value.Tricks, (won ? 1 : 0) + after)
                    << "position " << i << " card " << value.Bit;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RandomPositions,
    testing::Values(RandomCase{{2, 0, false, false}, 150}, RandomCase{{3, 1, true, false}, 120},
                    RandomCase{{3, 2, false, true}, 120}, RandomCase{{4, 0, true, false}, 12},
                    RandomCase{{4, 3, false, false}, 40}, RandomCase{{4, 5, true, true}, 40}),
    ShapeName);

}  // namespace
}  // namespace trumbello::solver
