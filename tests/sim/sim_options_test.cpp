/*
 * Checks how ParseOptions turns command-line words into a SimOptions, or into an error text when a
 * word or value is not acceptable. The tests cover each option's value, what repeated and per-seat
 * options add up to, the rules that depend on one another, and a table of refused command lines.
 * Options is filled only on success, so the tests that expect success assert it before they look
 * inside.
 */
#include "sim_options.h"

#include <gtest/gtest.h>

namespace trumbello::sim {
namespace {

TEST(SimOptions, ReadsEveryOption) {
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, so it must not pass through a
    // signed or smaller type. --rule may be repeated, and each use sets one more rule.
    const auto parsed = ParseOptions({"--games", "1000", "--seed", "18446744073709551615", "--rule",
                                      "UseJokers=1", "--rule", "TargetScore=300", "--random-rules",
                                      "--bid-policy", "random", "--play-policy", "random",
                                      "--max-hands", "5", "--log", "out.jsonl", "--quiet"});
    // An ASSERT, because the next line dereferences Options and the test must stop here if parsing
    // failed.
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    const SimOptions& o = *parsed.Options;
    EXPECT_EQ(o.Games, 1000);
    EXPECT_EQ(o.Seed, 18446744073709551615ULL);
    EXPECT_EQ(o.Rules.UseJokers, 1);
    EXPECT_EQ(o.Rules.TargetScore, 300);
    EXPECT_TRUE(o.RandomRules);
    EXPECT_EQ(o.BidPolicy, Policy::Random);
    EXPECT_EQ(o.PlayPolicy, Policy::Random);
    EXPECT_EQ(o.MaxHands, 5);
    EXPECT_EQ(o.LogPath, "out.jsonl");
    EXPECT_TRUE(o.Quiet);
}

// Seat n is stored at index n - 1. Seat 1 is named twice and the later word wins, so it ends as
// Classic; seat 3 is not named and keeps the default, which is also Classic.
TEST(SimOptions, ReadsTheComputerOfEachSeatAndDuplicatePlay) {
    const auto parsed =
        ParseOptions({"--computer", "1=expert", "--computer", "4=expert", "--computer", "1=classic",
                      "--computer", "2=expert", "--duplicate", "--expert-playouts", "500"});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    const SeatKinds expected{ComputerKind::Classic, ComputerKind::Expert, ComputerKind::Classic,
                             ComputerKind::Expert};
    EXPECT_EQ(parsed.Options->Computers, expected);
    EXPECT_TRUE(parsed.Options->Duplicate);
    EXPECT_EQ(parsed.Options->ExpertPlayouts, 500);
    EXPECT_EQ(ParseOptions({}).Options->Computers, SeatKinds{});
}

TEST(SimOptions, ReadsTheExpertsSearchForEverySeatOrOne) {
    using enum CardSearch;
    // A search without a seat number sets all four seats, and the later "3=rollout" then changes
    // index 2 alone.
    const auto parsed =
        ParseOptions({"--expert-search", "solver", "--expert-search", "3=rollout",
                      "--solver-tricks", "8", "--solver-deals", "25", "--play-loss", "13"});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    EXPECT_EQ(parsed.Options->ExpertSearch, (SeatSearches{Solver, Solver, Rollout, Solver}));
    EXPECT_EQ(parsed.Options->SolverTricks, 8);
    EXPECT_EQ(parsed.Options->SolverDeals, 25);
    EXPECT_EQ(parsed.Options->PlayLossTricks, 13);
    const SimOptions defaults = *ParseOptions({}).Options;
    EXPECT_EQ(defaults.ExpertSearch, SeatSearches{});
    // 0 is the value when the option is not given, yet "--play-loss 0" is refused in the table
    // below.
    EXPECT_EQ(defaults.PlayLossTricks, 0);
}

// PassingOn comes before PlayWithPartners=0 and MinimumTeamBidOn after it, so the partner rules
// can be forced off only once all the words are read. The amounts that belong to them, PassCount
// and MinimumTeamBid, must drop to 0 as well.
TEST(SimOptions, WithoutPartnersThePartnerRulesAreForcedOff) {
    const auto parsed = ParseOptions(
        {"--rule", "PassingOn=1", "--rule", "PlayWithPartners=0", "--rule", "MinimumTeamBidOn=1"});
    ASSERT_TRUE(parsed.Options);
    EXPECT_EQ(parsed.Options->Rules.PassingOn, 0);
    EXPECT_EQ(parsed.Options->Rules.PassCount, 0);
    EXPECT_EQ(parsed.Options->Rules.MinimumTeamBidOn, 0);
    EXPECT_EQ(parsed.Options->Rules.MinimumTeamBid, 0);
}

TEST(SimOptions, RefusesWhatTheDialogDoesNotOffer) {
    // Each entry is a whole command line with a single mistake: a value that is not offered
    // (TargetScore 550, while 300 is accepted above), a number outside its range, a seat outside 1
    // to 4, an unknown word, or a missing value. "1=" has a seat but no kind, and "expert" a kind
    // but no seat.
    const std::vector<std::vector<std::string>> refused{{"--rule", "TargetScore=550"},
                                                        {"--rule", "OvertrickValue=2"},
                                                        {"--rule", "UseJokers=2"},
                                                        {"--rule", "NoSuchRule=1"},
                                                        {"--rule", "UseJokers"},
                                                        {"--games", "0"},
                                                        {"--games"},
                                                        {"--seed", "-1"},
                                                        {"--bid-policy", "smart"},
                                                        {"--frobnicate"},
                                                        {"--computer", "5=expert"},
                                                        {"--computer", "0=classic"},
                                                        {"--computer", "1=genius"},
                                                        {"--computer", "expert"},
                                                        {"--computer", "1="},
                                                        {"--computer"},
                                                        {"--expert-playouts", "0"},
                                                        {"--expert-search", "exact"},
                                                        {"--expert-search", "0=solver"},
                                                        {"--expert-search", "5=rollout"},
                                                        {"--expert-search"},
                                                        {"--solver-tricks", "14"},
                                                        {"--solver-deals", "0"},
                                                        {"--play-loss", "0"}};
    for (const auto& arguments : refused) {
        const auto parsed = ParseOptions(arguments);
        EXPECT_FALSE(parsed.Options) << arguments[0];
        // A refusal must also say why, so an empty Options without an error text fails.
        EXPECT_FALSE(parsed.Error.empty());
    }
}

}  // namespace
}  // namespace trumbello::sim
