// A claim at a table of computers: judged on the hand's own record by the
// solver, refused with the tricks the side would be short by, or accepted
// and played out at once through the host's own card steps, then scored as
// played.

#include "ai/solver/claim.h"

#include <gtest/gtest.h>

#include "ai/solo_game.h"
#include "ai/solver/hand_position.h"
#include "engine/bid_text.h"
#include "engine/claimed_line.h"
#include "engine/game_start.h"
#include "engine/saved_game.h"

namespace trumbello {
namespace {

using testing_support::SoloGame;

bool LateLocalTurn(const GameState& state) {
    return state.Stage.TricksTaken() >= 9 && ClaimOpen(state);
}

// What the claimant's team bid in tricks, for hands without a nil or a team bid.
bool PlainBids(const GameState& state) {
    return IsNumericBid(state.Tally[1].Bid) && IsNumericBid(state.Tally[2].Bid) &&
           LeadingNumber(state.Tally[1].Bid) + LeadingNumber(state.Tally[2].Bid) > 0;
}

struct Claims {
    int accepted = 0;
    int refused = 0;
};

// Plays seeded games and claims at the player's turn late in each hand with
// plain bids, checking every verdict against the solver and the score.
void ClaimThroughGames(int games, Claims& seen) {
    solver::Solver solver(12);
    for (int game = 0; game < games; ++game) {
        HouseRules rules;
        rules.TargetScore = 150;
        SoloGame table(300 + static_cast<std::uint64_t>(game), rules);
        EXPECT_TRUE(StartGame(table.table, "me"));
        for (int hand = 0; hand < 10 && !table.state.GameOver; ++hand) {
            const std::size_t scored = table.state.PastHands.size();
            table.PlayUntil(LateLocalTurn);
            if (!LateLocalTurn(table.state)) break;
            GameState& state = table.state;
            const int need = LeadingNumber(state.Tally[1].Bid) + LeadingNumber(state.Tally[2].Bid);
            const int taken = state.Tally[1].Caught + state.Tally[2].Caught;
            const auto position = solver::PositionAfter(state.Hand, state.Hand.Plays.size());
            EXPECT_TRUE(position.has_value());
            const int best = taken + solver.SideTricks(*position, 0, true);
            const std::string before = SavedGameText(state, table.rng);
            const solver::ClaimOutcome claim = solver::JudgeClaim(solver, state.Hand, 1);
            if (!PlainBids(state)) {
                state.LocalTurn = false;
                table.computer.PlayCard(table.table);
            } else if (claim.Accepted()) {
                ++seen.accepted;
                EXPECT_GE(best, need);
                const std::vector<PlayedCard> played = state.Hand.Plays;
                EXPECT_TRUE(PlayClaimedLine(table.table, claim.Line));
                EXPECT_TRUE(state.Stage.HandOver());
                EXPECT_EQ(state.Tally[1].Caught + state.Tally[2].Caught, best);
                table.PlayUntil([&](const GameState& s) { return s.PastHands.size() > scored; });
                // Scored as played: the record holds the line, the team made its bid.
                ASSERT_EQ(state.PastHands.size(), scored + 1);
                const std::vector<PlayedCard>& record = state.PastHands.back().Plays;
                ASSERT_EQ(record.size(), played.size() + claim.Line.size());
                EXPECT_TRUE(
                    std::equal(claim.Line.begin(), claim.Line.end(),
                               record.begin() + static_cast<std::ptrdiff_t>(played.size())));
                EXPECT_EQ(state.HandPoints[1], 10 * need + (best - need));
            } else {
                ++seen.refused;
                EXPECT_EQ(claim.Refusal, solver::ClaimRefusal::Short);
                EXPECT_EQ(claim.Short, need - best);
                EXPECT_TRUE(claim.Line.empty());
                EXPECT_EQ(SavedGameText(state, table.rng), before);  // play goes on untouched
                state.LocalTurn = false;
                table.computer.PlayCard(table.table);
            }
            table.PlayUntil([&](const GameState& s) { return s.PastHands.size() > scored; });
        }
    }
}

TEST(Claim, IsAcceptedOrRefusedByBestPlayAndAnAcceptedOneIsScoredAsPlayed) {
    Claims seen;
    ClaimThroughGames(4, seen);
    EXPECT_GT(seen.accepted, 0);
    EXPECT_GT(seen.refused, 0);
}

TEST(Claim, IsOpenOnlyAtTheLocalTurnOfATableOfComputers) {
    SoloGame table(5, {});
    ASSERT_TRUE(StartGame(table.table, "me"));
    table.PlayUntil([](const GameState& s) { return s.Stage.IsBidding() && s.CurrentSeat == 1; });
    EXPECT_FALSE(ClaimOpen(table.state));  // bidding
    table.PlayUntil(
        [](const GameState& s) { return s.Stage == HandStage::Tricks(2) && s.LocalTurn; });
    ASSERT_TRUE(table.state.LocalTurn);
    EXPECT_TRUE(ClaimOpen(table.state));
    table.state.Seats[3].Kind = SeatKind::Human;  // a remote player sits there
    EXPECT_FALSE(ClaimOpen(table.state));
}

// "Blind 5" scores only with exactly five tricks: a claim whose best line
// takes more is refused by the tricks over, one that takes exactly five is
// accepted, and fewer is short as for any bid.
TEST(Claim, AnExactBidIsRefusedWhenBestPlayTakesMore) {
    solver::Solver solver(12);
    int over = 0;
    for (std::uint64_t game = 0; game < 3; ++game) {
        SoloGame table(40 + game, {});
        ASSERT_TRUE(StartGame(table.table, "me"));
        for (int hand = 0; hand < 6 && !table.state.GameOver; ++hand) {
            const std::size_t scored = table.state.PastHands.size();
            table.PlayUntil(LateLocalTurn);
            if (!LateLocalTurn(table.state)) break;
            HandRecord blind = table.state.Hand;
            blind.Bids[1] = blind.Bids[2] = "Blind 5";
            const auto position = solver::PositionAfter(blind, blind.Plays.size());
            ASSERT_TRUE(position.has_value());
            const int best = table.state.Tally[1].Caught + table.state.Tally[2].Caught +
                             solver.SideTricks(*position, 0, true);
            const solver::ClaimOutcome claim = solver::JudgeClaim(solver, blind, 1);
            EXPECT_EQ(claim.Accepted(), best == 5) << best;
            EXPECT_EQ(claim.Over, std::max(0, best - 5));
            EXPECT_EQ(claim.Short, std::max(0, 5 - best));
            if (best > 5) {
                ++over;
                EXPECT_EQ(claim.Refusal, solver::ClaimRefusal::Over);
                EXPECT_TRUE(claim.Line.empty());
            }
            table.state.LocalTurn = false;
            table.computer.PlayCard(table.table);
            table.PlayUntil([&](const GameState& s) { return s.PastHands.size() > scored; });
        }
    }
    EXPECT_GT(over, 0);
}

// A nil that a defence can catch refuses the claim; the record of a hand
// over or broken is no hand to claim.
TEST(Claim, ACatchableNilOrAHandNotInPlayIsRefused) {
    SoloGame table(5, {});
    ASSERT_TRUE(StartGame(table.table, "me"));
    table.PlayUntil(
        [](const GameState& s) { return s.Stage == HandStage::Tricks(11) && s.LocalTurn; });
    ASSERT_TRUE(table.state.LocalTurn);
    HandRecord hand = table.state.Hand;
    solver::Solver solver(12);
    const auto position = solver::PositionAfter(hand, hand.Plays.size());
    ASSERT_TRUE(position.has_value());
    hand.Bids[1] = "NIL";
    const solver::ClaimOutcome nil = solver::JudgeClaim(solver, hand, 1);
    const bool catchable =
        table.state.Tally[1].Caught > 0 || solver.NilCanBeSet(*position, 0, true);
    EXPECT_EQ(nil.Accepted(), !catchable);
    if (catchable) {
        EXPECT_EQ(nil.Refusal, solver::ClaimRefusal::NilSet);
        EXPECT_EQ(nil.NilSeat, 1);
    } else {
        // The line keeps the nil: seat 1 wins none of the tricks left.
        auto end = *position;
        for (const PlayedCard& play : nil.Line) end.Play(expert::BitOf(play.Played));
        EXPECT_EQ(end.Tricks[0], position->Tricks[0]);
    }
    HandRecord broken = hand;
    std::swap(broken.Plays.front(), broken.Plays.back());
    EXPECT_EQ(solver::JudgeClaim(solver, broken, 1).Refusal, solver::ClaimRefusal::NoPlay);
}

}  // namespace
}  // namespace trumbello
