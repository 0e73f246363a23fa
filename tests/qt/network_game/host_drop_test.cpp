// The host's program goes away (its process killed) while people wait at its
// table: before the game, during the bidding, in the middle of the play and
// at the scoring. A table joined here, with its real window offscreen, shows
// "Disconnected from host.." and is an idle table again; a copy of the
// program that plays by itself ends at once with its exit code for a table
// lost before the game was over.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "joined_window.h"
#include "protocol/trick_messages.h"
#include "relay.h"
#include "table/chat_log.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::JoinedWindow;
using testing_support::kGameMilliseconds;
using testing_support::kTwoHandsAtLeast;
using testing_support::Relay;
using testing_support::Waited;

constexpr int kWaitMilliseconds = 30000;
constexpr int kLostTableExitCode = 3;

struct Stage {
    const char* name;
    int joinersToStart;  // more than join: the game never starts
    Relay::Match killAfter;
    HouseRules rules = testing_support::TestRules().Target(100);
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

bool IsWhoWithBoth(const GamePacket& packet) {
    if (packet.Command != "WHO") return false;
    const auto seated = [&](const std::string& name) {
        return std::find(packet.Params.begin(), packet.Params.end(), name) != packet.Params.end();
    };
    return seated("here") && seated("copy");
}

const Stage kStages[] = {
    {"BeforeTheStart", 3, IsWhoWithBoth},
    {"Bidding", 2,
     [](const GamePacket& p) {
         const auto turn = protocol::Decode<protocol::Turn>(p);
         return turn && turn->Mode == protocol::TurnMode::Bid;
     }},
    {"MiddleTrick", 2,
     [ended = 0](const GamePacket& p) mutable {
         if (p.Command == "ANI") ++ended;
         return ended == 6;
     }},
    // The first hand is scored and the game goes on.
    {"Scoring", 2, [](const GamePacket& p) { return p.Command == "AFTER"; }, kTwoHandsAtLeast},
};

struct HostDrop : JoinedWindow, testing::WithParamInterface<Stage> {
    HostDrop() : JoinedWindow(7) { session.SetAutoPlayOption(true); }

    bool ChatShows(const std::string& line) const {
        const auto* log = window.findChild<ChatLog*>();
        return log != nullptr && log->Log().find(line) != std::string::npos;
    }
    bool MenuEnabled(const QString& name) const {
        if (const auto* action = window.findChild<QAction*>(name)) return action->isEnabled();
        ADD_FAILURE() << "no menu item " << name.toStdString();
        return false;
    }
};

TEST_P(HostDrop, ThePeopleAtTheTableAreToldAndTheirTablesAreIdleAgain) {
    const Stage& stage = GetParam();
    auto host = Host(stage.joinersToStart, stage.rules);
    Relay relay(port);
    auto copy = std::make_unique<Copy>(
        QStringList{"--connect", relay.Address(), "--auto-play", "--nickname", "copy"});
    JoinHost();

    ASSERT_TRUE(relay.WaitFor(Relay::Match(stage.killAfter), 0, kGameMilliseconds))
        << relay.Commands();
    ASSERT_TRUE(state.ClientConnected());
    host->Kill();

    EXPECT_EQ(copy->ExitCodeServing(kWaitMilliseconds), kLostTableExitCode);
    EXPECT_FALSE(copy->Output().contains("Game over"));
    ASSERT_TRUE(Waited([&] { return !state.ClientConnected(); }));
    EXPECT_TRUE(ChatShows("Disconnected from host.."));
    EXPECT_EQ(state.Client.Phase, ClientState::Idle);
    EXPECT_FALSE(state.GameStarted);
    EXPECT_EQ(state.MyConnection, 0);
    EXPECT_TRUE(std::all_of(state.Hands[1].begin(), state.Hands[1].end(),
                            [](Card card) { return card == kGoneCard; }));
    EXPECT_EQ(window.windowTitle(), " Trumbello");
    EXPECT_TRUE(MenuEnabled("connectAction"));
    EXPECT_TRUE(MenuEnabled("hostAction"));
    EXPECT_FALSE(MenuEnabled("disconnectAction"));
}

INSTANTIATE_TEST_SUITE_P(AtSeveralStages, HostDrop, testing::ValuesIn(kStages),
                         [](const testing::TestParamInfo<Stage>& stage) {
                             return std::string(stage.param.name);
                         });

}  // namespace
}  // namespace trumbello
