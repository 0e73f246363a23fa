// A real host that peers try to wear down without breaking a rule: silent
// connections, people who come and go before the start, a peer that stops
// reading, a chat flood. Each time the table stays open to real players and
// the game goes on.

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/chat_rate.h"
#include "engine/seats.h"
#include "net/host_connections.h"
#include "program_copy.h"
#include "raw_client.h"
#include "wire/packet_codec.h"

namespace trumbello {
namespace {

using testing_support::NetworkGame;
using testing_support::RawClient;
using testing_support::TestRules;

constexpr int kWaitMilliseconds = 30000;
const std::string kTableFull = "Sorry, the table is full.";

bool IsNotice(const GamePacket& packet, const std::string& text) {
    return packet.Command == "MSGBOX" && packet.Text == text;
}

// The game goes on for `client`: more cards are played after `from`.
bool PlayGoesOn(RawClient& client, std::size_t from) {
    const auto fourMoves = [seen = 0](const GamePacket& packet) mutable {
        return packet.Command == "MOVE" && ++seen >= 4;
    };
    return client.WaitFor(fourMoves, from, kWaitMilliseconds).has_value();
}

TEST_F(NetworkGame, SilentConnectionsDoNotKeepAPlayerOutAfterTheNamingTime) {
    auto host = Host(1, TestRules().Target(100));
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int connection = 0; connection < kMaxSeats - 1; ++connection) {
        silent.push_back(std::make_unique<RawClient>());
        ASSERT_TRUE(silent.back()->Connect(port)) << connection;
    }
    RawClient early;
    early.Dial(port);
    EXPECT_TRUE(early.WaitFor([](const GamePacket& p) { return IsNotice(p, kTableFull); }, 0,
                              kWaitMilliseconds));
    EXPECT_FALSE(early.WaitForCommand("TELLME", 0, 0));

    for (const auto& client : silent) {
        ASSERT_TRUE(client->WaitForClose(static_cast<int>(kNamingSeconds * 1000) + 5000));
    }
    RawClient player;
    ASSERT_TRUE(player.Connect(port));
    EXPECT_EQ(player.Seat(), 2);
    player.Greet("player");
    EXPECT_TRUE(player.WaitForCommand("STARTINFO", 0, kWaitMilliseconds)) << player.Commands();
}

TEST_F(NetworkGame, ComingAndGoingBeforeTheStartDoesNotFillTheTable) {
    auto host = Host(2, TestRules().Target(100));
    for (int visit = 0; visit < 3 * kMaxSeats; ++visit) {
        RawClient visitor;
        ASSERT_TRUE(visitor.Connect(port)) << visit;
        if (visit % 2 == 0) visitor.Greet("visitor");
        visitor.Close();
    }
    RawClient player;
    ASSERT_TRUE(player.Connect(port));
    EXPECT_LE(player.Seat(), kMaxSeats);
    player.Greet("player");
    EXPECT_TRUE(player.WaitFor(
        [](const GamePacket& packet) {
            return packet.Command == "WHO" && std::find(packet.Params.begin(), packet.Params.end(),
                                                        "player") != packet.Params.end();
        },
        0, kWaitMilliseconds))
        << player.Commands();
    EXPECT_FALSE(player.WaitFor([](const GamePacket& p) { return IsNotice(p, kTableFull); }, 0, 0));
}

// The host types long chat lines, which it sends to everybody: a spectator
// that stopped reading has them wait at the host until the send cap, and is
// dropped; a spectator that reads gets all of them and sees the game go on.
TEST_F(NetworkGame, APeerThatStopsReadingIsClosedWhileTheOthersPlayOn) {
    auto host = Host(1, TestRules().Target(500), testing_support::kFastPace, {"--chat-input"});
    auto player = Client("player");
    const auto stopped = testing_support::Spectator(port, 4096);
    ASSERT_TRUE(stopped);
    stopped->Greet("stopped");
    const auto watcher = testing_support::Spectator(port);
    ASSERT_TRUE(watcher);
    watcher->Greet("watcher");
    ASSERT_TRUE(watcher->WaitForCommand("MYHAND", 0, kWaitMilliseconds));
    stopped->StopReading();

    const QString line(140, 'x');
    const std::string left = "### stopped has left the table.";
    std::optional<std::size_t> gone;
    for (int batch = 0; batch < 100 && !gone; ++batch) {
        for (int typed = 0; typed < 100; ++typed) host->Type(line);
        gone = watcher->WaitForChat(left, 0, 100);
    }
    ASSERT_TRUE(gone) << "never dropped";
    EXPECT_TRUE(PlayGoesOn(*watcher, *gone));
}

// A spectator sends two hundred chat lines at once: five reach the table,
// the flooder hears once why the rest did not, and the game goes on.
TEST_F(NetworkGame, AChatFloodIsCutToTheRateAndTheGameGoesOn) {
    auto host = Host(1, TestRules().Target(500), testing_support::kFastPace);
    auto player = Client("player");
    const auto flooder = testing_support::Spectator(port);
    ASSERT_TRUE(flooder);
    flooder->Greet("flooder");
    const auto watcher = testing_support::Spectator(port);
    ASSERT_TRUE(watcher);
    watcher->Greet("watcher");
    ASSERT_TRUE(watcher->WaitForCommand("MYHAND", 0, kWaitMilliseconds));
    const std::size_t before = watcher->Received().size();

    std::string flood;
    for (int line = 0; line < 200; ++line) {
        GamePacket chat = flooder->Packet("PCHAT");
        chat.Text = "<flooder>line " + std::to_string(line);
        flood += SerializePacket(chat);
    }
    flooder->SendBytes(flood);
    const std::string told = "*** Too many chat lines: the table hears at most 5 every 5 seconds.";
    ASSERT_TRUE(flooder->WaitForChat(told, 0, kWaitMilliseconds)) << flooder->Commands();
    ASSERT_TRUE(PlayGoesOn(*watcher, before));

    int heard = 0;
    for (std::size_t i = before; i < watcher->Received().size(); ++i) {
        const GamePacket& packet = watcher->Received()[i];
        if (packet.Command == "PCHAT" && packet.Text.starts_with("<flooder>")) ++heard;
        EXPECT_NE(packet.Text, told);
    }
    EXPECT_EQ(heard, kChatRateLines);
    int toldCount = 0;
    for (const GamePacket& packet : flooder->Received()) toldCount += packet.Text == told;
    EXPECT_EQ(toldCount, 1);
}

}  // namespace
}  // namespace trumbello
