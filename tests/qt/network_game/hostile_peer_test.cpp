// A spectator that sends what no honest copy of the program sends, at a real
// host in the middle of a game: each packet is dropped, its forged chat never
// reaches the table, a flood without a packet end closes only its own
// connection, and the game goes on to its end for the others.

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "program_copy.h"
#include "raw_client.h"

namespace trumbello {
namespace {

using testing_support::GameOverWithItsHistory;
using testing_support::kTwoHandsAtLeast;
using testing_support::NetworkGame;
using testing_support::RawClient;

constexpr std::string_view kForged = "forged";
constexpr int kWaitMilliseconds = 30000;

// Decisions and chat the host must drop, in eve's own name unless it is the
// forgery.
std::vector<GamePacket> HostilePackets(const RawClient& eve) {
    std::vector<GamePacket> packets;
    const auto add = [&](const std::string& command, std::string text) -> GamePacket& {
        GamePacket& packet = packets.emplace_back(eve.Packet(command));
        packet.Text = std::move(text);
        return packet;
    };
    add("MYMOVE", "1").SenderSeat = 2;  // in the seated player's name
    GamePacket& both = add("MYMOVE", "14");
    both.SenderSeat = 2;
    both.SenderConnection = 2;
    add("MYMOVE", "27");  // a spectator has no turn
    add("MYBID", "13");
    add("MYPASS", "").Params[1] = "1";
    add("SREQ", "WAKEUP");
    add("PCHAT", "<player>" + std::string(kForged) + " in the player's name");
    add("PCHAT", "*** host has left, " + std::string(kForged));
    add("PCHAT", "### " + std::string(kForged) + " announcement");
    add("PCHAT", "<host>" + std::string(kForged)).SenderSeat = 1;
    return packets;
}

// Bytes that are not a packet of this table, or end one early.
const std::vector<std::string> kJunk{
    "garbage~^96",
    "29841~1~~MYMOVE~45~x~y~^96",
    "12345~1~~PCHAT~<eve>forged with a wrong magic~0~0~^96",
    "29841~1~~PCHAT~<eve>cut~^96forged tail~0~0~^96",
};

TEST_F(NetworkGame, HostilePacketsFromASpectatorChangeNothing) {
    auto host = Host(1, kTwoHandsAtLeast);
    auto player = Client("player");
    ASSERT_TRUE(host->WaitForLine());  // the first hand is over, the game is not
    RawClient eve;
    ASSERT_TRUE(eve.Connect(port));
    eve.Greet("eve");
    ASSERT_GT(eve.Seat(), 4);
    const std::size_t before = eve.Received().size();

    for (const GamePacket& packet : HostilePackets(eve)) eve.Send(packet);
    for (const std::string& bytes : kJunk) eve.SendBytes(bytes);
    GamePacket control = eve.Packet("PCHAT");
    control.Text = "<eve>fair play";
    eve.Send(control);

    const auto relayed = eve.WaitForChat(control.Text, before, kWaitMilliseconds);
    ASSERT_TRUE(relayed) << "the host stopped serving the spectator: " << eve.Commands();
    for (std::size_t i = before; i < *relayed; ++i) {
        const GamePacket& packet = eve.Received()[i];
        if (packet.Command == "PCHAT") {
            EXPECT_EQ(packet.Text.find(kForged), std::string::npos) << packet.Text;
        }
    }

    eve.SendBytes("29841~1~~PCHAT~" + std::string(70 * 1024, 'x'));  // a packet that never ends
    EXPECT_TRUE(eve.WaitForClose(kWaitMilliseconds));

    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(host->Output()));
    EXPECT_EQ(player->ExitCode(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(player->Output()));
}

}  // namespace
}  // namespace trumbello
