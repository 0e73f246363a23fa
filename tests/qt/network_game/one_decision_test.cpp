// A host whose own seat the computer plays (--auto-play), with the cards
// sliding, blinking and sweeping as a player sees them, while a spectator
// chats faster than anybody types: every chat line arrives in the middle of
// some animation of the host's turn, and the seat still decides once a turn.

#include <gtest/gtest.h>

#include <QTest>

#include <set>
#include <string>
#include <utility>

#include "program_copy.h"
#include "raw_client.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::Listening;
using testing_support::NetworkGame;
using testing_support::RawClient;

constexpr int kChatMilliseconds = 10;
constexpr int kChatLines = 2500;

// What the spectator saw go wrong: a card played twice in a hand, or a trick
// swept with other than four cards in it.
std::string Faults(const std::vector<GamePacket>& received, int& moves) {
    std::string faults;
    std::set<std::string> played;
    int inTrick = 0;
    bool wholeTrick = false;  // the spectator joined in the middle of one
    for (const GamePacket& packet : received) {
        if (packet.Command == "RESET") {
            played.clear();
            inTrick = 0;
        } else if (packet.Command == "MOVE") {
            ++moves;
            ++inTrick;
            if (!played.insert(packet.Params[1]).second) {
                faults +=
                    "card " + packet.Params[1] + " of seat " + packet.Params[0] + " played again; ";
            }
        } else if (packet.Command == "ANI") {
            if (wholeTrick && inTrick != 4) {
                faults += "a trick swept after " + std::to_string(inTrick) + " cards; ";
            }
            wholeTrick = true;
            inTrick = 0;
        }
    }
    return faults;
}

TEST_F(NetworkGame, AnAutoPlayedHostDecidesOnceATurnWhileASpectatorChatsFast) {
    Copy host({"--host", "--port", QString::number(port), "--auto-play", "--start-when", "1",
               "--nickname", "host", "--rule", "TargetScore=100"},
              testing_support::kRegularAnimation);
    ASSERT_TRUE(testing_support::Waited([&] { return Listening(port); }, 10000));
    auto player = Client("player");
    QTest::qWait(2000);  // the game is under way

    RawClient spectator;
    ASSERT_TRUE(spectator.Connect(port));
    spectator.Greet("chatty");
    for (int line = 0; line < kChatLines && spectator.Connected(); ++line) {
        GamePacket chat = spectator.Packet("PCHAT");
        chat.Text = "<chatty>line " + std::to_string(line);
        spectator.Send(chat);
        QTest::qWait(kChatMilliseconds);
    }
    ASSERT_TRUE(spectator.Connected());
    int moves = 0;
    EXPECT_EQ(Faults(spectator.Received(), moves), "");
    EXPECT_GT(moves, 20) << spectator.Commands();
    EXPECT_TRUE(spectator.WaitForChat("<chatty>line " + std::to_string(kChatLines - 1), 0, 10000)
                    .has_value());
}

}  // namespace
}  // namespace trumbello
