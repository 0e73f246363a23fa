// Taking back the local player's decisions at a table of computers: each
// undo puts the game back as it stood before the last decision of the hand,
// never into the hand before, and the game plays on from there.

#include "engine/undo_steps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/solo_game.h"
#include "engine/game_start.h"
#include "engine/saved_game.h"

namespace trumbello {
namespace {

using testing_support::SoloGame;

bool LocalDecisionOpen(const GameState& s) {
    return s.RunState == RunState::Running && s.CurrentSeat == 1 && !s.TurnDone &&
           (s.Stage.IsBidding() || s.LocalTurn);
}

struct UndoCase {
    const char* name;
    int decisions;  // the local decisions of the first hand before the undos
    int undos;
    int undone;  // how many of them are taken back
};

void PrintTo(const UndoCase& c, std::ostream* out) {
    *out << c.name;
}

class UndoAtEachPoint : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoAtEachPoint, PutsTheGameBackBeforeTheLastDecisions) {
    const UndoCase& c = GetParam();
    HouseRules rules;
    rules.TargetScore = 300;
    SoloGame game(31, rules);
    UndoSteps undo;
    std::vector<std::string> before;  // the game before each local decision
    game.beforeLocal = [&] {
        undo.Before(game.state, game.rng);
        before.push_back(SavedGameText(game.state, game.rng));
    };
    ASSERT_TRUE(StartGame(game.table, "me"));
    game.PlayUntil([&](const GameState& s) {
        return LocalDecisionOpen(s) && static_cast<int>(before.size()) == c.decisions;
    });
    ASSERT_EQ(static_cast<int>(before.size()), c.decisions);
    ASSERT_TRUE(game.state.PartnershipHistory.empty()) << "still the first hand";

    for (int i = 0; i < c.undos; ++i) EXPECT_EQ(undo.TakeBack(game.state, game.rng), i < c.undone);
    EXPECT_EQ(SavedGameText(game.state, game.rng),
              before[static_cast<std::size_t>(c.decisions - c.undone)]);
    game.PlayUntil([](const GameState&) { return false; });
    EXPECT_TRUE(game.state.GameOver);
}

INSTANTIATE_TEST_SUITE_P(
    Points, UndoAtEachPoint,
    testing::Values(UndoCase{"TheBid", 1, 1, 1}, UndoCase{"TheFirstCard", 2, 1, 1},
                    UndoCase{"TwoCards", 4, 2, 2}, UndoCase{"BackToTheBid", 5, 5, 5},
                    UndoCase{"NoFurtherThanTheHandsStart", 2, 3, 2}),
    [](const testing::TestParamInfo<UndoCase>& c) { return std::string(c.param.name); });

TEST(UndoSteps, NeverGoIntoTheHandBefore) {
    HouseRules rules;
    rules.TargetScore = 300;
    SoloGame game(32, rules);
    UndoSteps undo;
    game.beforeLocal = [&] { undo.Before(game.state, game.rng); };
    ASSERT_TRUE(StartGame(game.table, "me"));
    game.PlayUntil([](const GameState& s) {
        return !s.PartnershipHistory.empty() && s.Stage.IsBidding() && LocalDecisionOpen(s);
    });
    ASSERT_FALSE(game.state.PartnershipHistory.empty());
    const std::string now = SavedGameText(game.state, game.rng);
    EXPECT_FALSE(undo.TakeBack(game.state, game.rng));
    EXPECT_EQ(SavedGameText(game.state, game.rng), now);
}

}  // namespace
}  // namespace trumbello
