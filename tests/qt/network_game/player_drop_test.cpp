// A player whose connection goes at each stage of a game: bidding, passing,
// the first, a middle and the last trick, the scoring and the game's end. The
// player is a copy of the program behind a relay that cuts the connection
// right after the host's packet that opens the stage; another copy stays at
// the table behind a relay that only listens. The host tells the table who
// took the seat over, a computer player acts for it from then on, and the
// host and the remaining player go on with the game.

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <ostream>
#include <string>

#include "program_copy.h"
#include "protocol/hand_messages.h"
#include "protocol/table_messages.h"
#include "protocol/trick_messages.h"
#include "relay.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::GameOverWithItsHistory;
using testing_support::kGameMilliseconds;
using testing_support::kTwoHandsAtLeast;
using testing_support::NetworkGame;
using testing_support::Relay;

constexpr int kWaitMilliseconds = 60000;
constexpr int kDropperSeat = 2;

using Mode = protocol::TurnMode;

bool IsTurnOfDropper(const GamePacket& packet, Mode mode) {
    const auto turn = protocol::Decode<protocol::Turn>(packet);
    return turn && turn->Seat == kDropperSeat && turn->Mode == mode;
}

bool IsMoveOfDropper(const GamePacket& packet) {
    const auto move = protocol::Decode<protocol::Move>(packet);
    return move && move->Seat == kDropperSeat;
}

bool IsBidOfDropper(const GamePacket& packet) {
    const auto bid = protocol::Decode<protocol::BidInfo>(packet);
    return bid && bid->Seat == kDropperSeat;
}

// Seat 2's turn in trick `trick` (1..13) of the first hand: the trick ends
// counted before it say which trick it is.
Relay::Match TrickTurn(int trick) {
    return [trick, ended = 0](const GamePacket& packet) mutable {
        if (packet.Command == "ANI") ++ended;
        return ended == trick - 1 && IsTurnOfDropper(packet, Mode::Play);
    };
}

// A game to 100 that may end with its first hand.
constexpr testing_support::TestRules kShortGame =
    testing_support::TestRules().Passing(1).Target(100);

struct Stage {
    const char* name;
    // The packet after which the player is cut off. It may count what it
    // sees: each use takes a copy of its own.
    Relay::Match cutAfter;
    // What the computer player that took the seat does first, seen by the
    // remaining player after the chat line; none when the game is over.
    Relay::Match takeOverActs;
    // Whether the test waits for the game's end; otherwise the hand's end will do.
    bool toGameEnd;
    HouseRules rules = kShortGame;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

const Stage kStages[] = {
    {"Bidding", [](const GamePacket& p) { return IsTurnOfDropper(p, Mode::Bid); }, IsBidOfDropper,
     false},
    // Once the seat has passed, the cards are exchanged and the first trick begins.
    {"Passing", [](const GamePacket& p) { return IsTurnOfDropper(p, Mode::Pass); },
     [](const GamePacket& p) { return p.Command == "TURN" && p.Params[7] == "0"; }, false},
    {"FirstTrick", TrickTurn(1), IsMoveOfDropper, false},
    {"MiddleTrick", TrickTurn(7), IsMoveOfDropper, false},
    {"LastTrick", TrickTurn(13), IsMoveOfDropper, false},
    // The first hand is scored; the computer bids for the seat in the next hand.
    {"Scoring", [](const GamePacket& p) { return p.Command == "AFTER"; }, IsBidOfDropper, false,
     kTwoHandsAtLeast.Passing(1)},
    {"GameOver", [](const GamePacket& p) { return p.Command == "THEWINNER"; }, {}, true},
};

struct PlayerDrop : NetworkGame, testing::WithParamInterface<Stage> {};

TEST_P(PlayerDrop, AComputerTakesTheSeatOverAndTheOthersPlayOn) {
    const Stage& stage = GetParam();
    auto host = Host(2, stage.rules);
    Relay dropping(port, Relay::Match(stage.cutAfter));
    Relay staying(port);
    auto dropper = std::make_unique<Copy>(
        QStringList{"--connect", dropping.Address(), "--auto-play", "--nickname", "dropper"});
    // Seat 2 goes to the first to join.
    ASSERT_TRUE(dropping.WaitFor([](const GamePacket& p) { return p.Command == "TELLME"; }, 0,
                                 kWaitMilliseconds));
    auto player = std::make_unique<Copy>(
        QStringList{"--connect", staying.Address(), "--auto-play", "--nickname", "stays"});

    ASSERT_TRUE(dropping.WaitFor(Relay::Match(stage.cutAfter), 0, kGameMilliseconds))
        << "the stage never came: " << dropping.Commands();
    ASSERT_TRUE(dropping.CutAt());
    const auto cut = staying.WaitFor(Relay::Match(stage.cutAfter), 0, kWaitMilliseconds);
    ASSERT_TRUE(cut) << staying.Commands();

    if (stage.takeOverActs) {
        const auto left = staying.WaitFor(
            [](const GamePacket& p) {
                return p.Command == "PCHAT" &&
                       p.Text.starts_with("### dropper has left the table, ");
            },
            *cut, kWaitMilliseconds);
        ASSERT_TRUE(left) << staying.Commands();
        const std::string& line = staying.Received()[*left].Text;
        EXPECT_TRUE(
            line.ends_with(" is taking over.  The host may reseat a new player at any time."))
            << line;
        const auto names = staying.WaitFor([](const GamePacket& p) { return p.Command == "NAMES"; },
                                           *left, kWaitMilliseconds);
        ASSERT_TRUE(names);
        const std::string computer =
            protocol::Decode<protocol::SeatNames>(staying.Received()[*names])->Names[1];
        EXPECT_NE(computer, "dropper");
        EXPECT_NE(line.find(", " + computer + " is taking over."), std::string::npos) << line;
        const auto who = staying.WaitFor([](const GamePacket& p) { return p.Command == "WHO"; },
                                         *left, kWaitMilliseconds);
        ASSERT_TRUE(who);
        for (const std::string& entry : staying.Received()[*who].Params) {
            EXPECT_NE(entry, "dropper");
        }
        EXPECT_TRUE(staying.WaitFor(stage.takeOverActs, *left, kWaitMilliseconds))
            << "the seat was not played after the drop: " << staying.Commands();
        EXPECT_EQ(dropper->ExitCode(kWaitMilliseconds), 3);  // left before the game was over
    }
    if (!stage.toGameEnd) {
        // The host plays the hand out with the remaining player.
        EXPECT_TRUE(staying.WaitFor([](const GamePacket& p) { return p.Command == "AFTER"; },
                                    *cut + 1, kWaitMilliseconds))
            << staying.Commands();
        return;
    }
    ASSERT_EQ(host->ExitCodeServing(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(host->Output()));
    EXPECT_EQ(player->ExitCodeServing(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(player->Output()));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, PlayerDrop, testing::ValuesIn(kStages),
                         [](const testing::TestParamInfo<Stage>& stage) {
                             return std::string(stage.param.name);
                         });

}  // namespace
}  // namespace trumbello
