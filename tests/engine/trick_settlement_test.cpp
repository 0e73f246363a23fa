#include "engine/trick_settlement.h"

#include <gtest/gtest.h>

#include "engine/game_state.h"

namespace trumbello {
namespace {

using Trick = std::array<Card, kPlayerSeats + 1>;

struct SettleCase {
    const char* name;
    Trick trick;
    int leader;
    int stage;
    int brokenBefore;
    int winner;
    bool broken;
    bool handOver;
};

GameState WithTrick(const SettleCase& c) {
    GameState state;
    state.TrickCards = c.trick;
    state.TrickLeader = c.leader;
    state.CurrentSeat = c.leader;
    state.Stage = HandStage::Tricks(c.stage);
    state.SpadesBroken = c.brokenBefore;
    return state;
}

// Clubs 1..13, spades 14..26, diamonds 27..39, hearts 40..52 (deuce to ace);
// 53 and 54 the lower and higher joker, spades above the ace.
TEST(SettleTrick, WinnerSpadesAndHandEndByTrick) {
    const SettleCase cases[] = {
        {"the highest of the suit led", {-1, 45, 46, 47, 44}, 1, 2, 0, 3, false, false},
        {"a spade trumps the lead", {-1, 45, 14, 46, 47}, 1, 2, 0, 2, true, false},
        {"the higher joker over the ace", {-1, 26, 54, 53, 25}, 1, 5, 1, 2, true, false},
        {"the lower joker over the ace", {-1, 26, 20, 53, 25}, 2, 5, 1, 3, true, false},
        {"a higher discard does not win", {-1, 39, 2, 5, 4}, 3, 0, 0, 3, false, false},
        {"broken before stays broken", {-1, 30, 31, 28, 29}, 4, 7, 1, 2, true, false},
        {"the last trick ends the hand", {-1, 1, 13, 12, 11}, 1, 12, 0, 2, false, true},
    };
    for (const SettleCase& c : cases) {
        const TrickSettlement settled = SettleTrick(WithTrick(c));
        EXPECT_EQ(settled.Winner, c.winner) << c.name;
        EXPECT_EQ(settled.WinningCard, c.trick[static_cast<std::size_t>(c.winner)]) << c.name;
        EXPECT_EQ(settled.SpadesBroken, c.broken) << c.name;
        EXPECT_EQ(settled.HandOver, c.handOver) << c.name;
        EXPECT_EQ(settled.NextStage, HandStage::Tricks(c.stage + 1)) << c.name;
        EXPECT_EQ(settled.Trick, c.trick) << c.name;
    }
}

// The host's two steps leave the state a complete hand of tricks needs: the
// winner counted once and leading, the trick kept as the last and cleared.
TEST(SettleTrick, TakingAndClearingApplyTheSettlement) {
    const SettleCase c{"", {-1, 45, 14, 46, 47}, 1, 2, 0, 2, true, false};
    GameState state = WithTrick(c);
    state.FirstTrick = true;
    const TrickSettlement settled = SettleTrick(state);

    TakeTrick(state, settled);
    EXPECT_EQ(state.Tally[2].Caught, 1);
    EXPECT_EQ(state.CurrentSeat, 2);
    EXPECT_TRUE(state.SpadesBroken);
    EXPECT_FALSE(state.FirstTrick);
    EXPECT_EQ(state.LastTrick, c.trick);
    EXPECT_EQ(state.TrickCards, c.trick);  // on the table until the sweep
    EXPECT_EQ(state.TrickLeader, 1);

    ClearTrick(state, settled);
    EXPECT_EQ(state.TrickCards, (Trick{-1, -1, -1, -1, -1}));
    EXPECT_EQ(state.TrickLeader, 2);
    EXPECT_EQ(state.Stage, HandStage::Tricks(3));
    EXPECT_EQ(state.Tally[2].Caught, 1);
}

}  // namespace
}  // namespace trumbello
