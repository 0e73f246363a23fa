// Spectators never see a card of a hand while the host hides hands from
// them, whichever path would send one: the deal, the exchange after passing,
// the end of each trick, or "/HIDE" typed in the middle of a hand.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "net/chat.h"
#include "support/game_runner.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::GameRunner;
using testing_support::TableFixture;

constexpr int kWatchingSeatOne = 5;
constexpr int kWatchingSeatTwo = 6;

// A table with seat 2 a remote human and two human spectators, one watching
// the host's seat 1 and one watching seat 2, playing short games.
struct SpectatedTable : TableFixture {
    SpectatedTable() {
        state.Rules.TargetScore = 100;
        for (const int spectator : {kWatchingSeatOne, kWatchingSeatTwo}) {
            MakeRemoteHuman(spectator);
            state.Seats[spectator].Name = "watcher" + std::to_string(spectator);
        }
        state.Seats[kWatchingSeatOne].WatchedSeat = 1;
        state.Seats[kWatchingSeatTwo].WatchedSeat = 2;
    }

    // The packets that carry a hand: "MYHAND" (slots 0..12) and "HERE"
    // (slots 1..13).
    static bool CarriesAHand(const GamePacket& packet) {
        return packet.Command == "MYHAND" || packet.Command == "HERE";
    }
    static std::vector<std::string> HandOf(const GamePacket& packet) {
        const auto first = packet.Params.begin() + (packet.Command == "HERE" ? 1 : 0);
        return {first, first + kHandSize};
    }
    // Every card (a number above 0) that reached `connection` in a hand,
    // from its `from`-th packet on.
    std::vector<std::string> CardsShownTo(int connection, std::size_t from = 0) const {
        const std::vector<GamePacket> packets = sink.PacketsTo(connection);
        std::vector<std::string> cards;
        for (std::size_t i = from; i < packets.size(); ++i) {
            if (!CarriesAHand(packets[i])) continue;
            for (const std::string& slot : HandOf(packets[i])) {
                if (!slot.empty() && slot != "0" && slot[0] != '-') cards.push_back(slot);
            }
        }
        return cards;
    }
    std::vector<std::vector<std::string>> HandsAfterEachReset(int connection,
                                                              const char* command) const {
        std::vector<std::vector<std::string>> hands;
        bool reset = false;
        for (const GamePacket& packet : sink.PacketsTo(connection)) {
            if (packet.Command == "RESET") reset = true;
            if (reset && packet.Command == command) {
                hands.push_back(HandOf(packet));
                reset = false;
            }
        }
        return hands;
    }
    int HandsPlayed() const {
        int hands = 0;
        for (const GamePacket& packet : sink.PacketsTo(kWatchingSeatOne)) {
            if (packet.Command == "AFTER") ++hands;
        }
        return hands;
    }
};

class HiddenHands : public testing::TestWithParam<bool> {};

TEST_P(HiddenHands, NoSpectatorReceivesACardInAWholeGame) {
    SpectatedTable t;
    t.state.Rules.PassingOn = GetParam() ? 1 : 0;
    t.state.Rules.PassCount = 2;
    t.state.HideFromSpectators = true;
    GameRunner runner(t);
    runner.StartGame();
    runner.RunGame();
    ASSERT_EQ(t.state.RunState, RunState::Over);
    ASSERT_GE(t.HandsPlayed(), 1);
    for (const int spectator : {kWatchingSeatOne, kWatchingSeatTwo}) {
        EXPECT_EQ(t.CardsShownTo(spectator), std::vector<std::string>{})
            << "spectator " << spectator;
        const std::vector<std::string> commands = t.sink.CommandsTo(spectator);
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands.front(), "RESET");  // it sat at the table from the start
    }
    EXPECT_FALSE(t.CardsShownTo(2).empty());  // the player still sees its own hand
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutPassing, HiddenHands, testing::Bool(),
                         [](const auto& tested) { return tested.param ? "Passing" : "NoPassing"; });

// The same path with hands shown: each spectator is sent the hand it watches,
// so the recording above would have seen one.
TEST(ShownHands, EachSpectatorReceivesTheHandItWatchesAtEveryDeal) {
    SpectatedTable t;
    GameRunner runner(t);
    runner.StartGame();
    runner.RunGame();
    ASSERT_EQ(t.state.RunState, RunState::Over);
    const auto dealtToSeatTwo = t.HandsAfterEachReset(2, "HERE");
    ASSERT_GE(dealtToSeatTwo.size(), 1U);
    EXPECT_EQ(t.HandsAfterEachReset(kWatchingSeatTwo, "MYHAND"), dealtToSeatTwo);
    const auto dealtToSeatOne = t.HandsAfterEachReset(kWatchingSeatOne, "MYHAND");
    ASSERT_EQ(dealtToSeatOne.size(), dealtToSeatTwo.size());
    for (const auto& hand : dealtToSeatOne) {
        for (const std::string& card : hand) EXPECT_GT(std::stoi(card), 0);
    }
}

TEST(HiddenHands, HidingInTheMiddleOfAHandBlanksThemAndSendsNoMore) {
    SpectatedTable t;
    GameRunner runner(t);
    runner.StartGame();
    runner.RunUntil([&] { return t.state.Stage == HandStage::Tricks(4); });
    ASSERT_EQ(t.state.Stage, HandStage::Tricks(4));
    ASSERT_FALSE(t.CardsShownTo(kWatchingSeatOne).empty());
    const std::array<std::size_t, 2> before{t.sink.PacketsTo(kWatchingSeatOne).size(),
                                            t.sink.PacketsTo(kWatchingSeatTwo).size()};

    HandleChatInput(t.table, "/hide", "host");
    ASSERT_TRUE(t.state.HideFromSpectators);
    runner.RunGame();
    ASSERT_EQ(t.state.RunState, RunState::Over);

    const std::array<int, 2> spectators{kWatchingSeatOne, kWatchingSeatTwo};
    for (std::size_t i = 0; i < spectators.size(); ++i) {
        SCOPED_TRACE(spectators[i]);
        const std::vector<GamePacket> packets = t.sink.PacketsTo(spectators[i]);
        ASSERT_GT(packets.size(), before[i] + 1);
        const GamePacket& blanking = packets[before[i] + 1];  // after the chat line
        EXPECT_EQ(blanking.Command, "MYHAND");
        EXPECT_EQ(SpectatedTable::HandOf(blanking), std::vector<std::string>(kHandSize, "-1"));
        EXPECT_EQ(t.CardsShownTo(spectators[i], before[i]), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace trumbello
