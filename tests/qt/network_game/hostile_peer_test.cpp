// A spectator that sends what no honest copy of the program sends, at a real
// host in the middle of a game: each packet is dropped, its forged chat never
// reaches the table, a flood without a packet end closes only its own
// connection, and the game goes on to its end for the others.

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "qt/network_game/program_copy.h"
#include "qt/network_game/raw_peer.h"

namespace trumbello {
namespace {

constexpr std::string_view kForged = "forged";

// Decisions and chat the host must drop, in eve's own name unless it is the
// forgery.
std::vector<GamePacket> HostilePackets(const RawPeer& eve) {
    std::vector<GamePacket> packets;
    const auto add = [&](std::string_view command, std::string text) -> GamePacket& {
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
    auto host = Host(1, {"TargetScore=100"});
    auto player = Client("player");
    QTest::qWait(3000);  // the game is under way
    RawPeer eve(port);
    ASSERT_TRUE(eve.Join("eve"));
    ASSERT_GT(eve.Seat(), 4);

    for (const GamePacket& packet : HostilePackets(eve)) eve.Send(packet);
    for (const std::string& bytes : kJunk) eve.SendBytes(bytes);
    GamePacket control = eve.Packet("PCHAT");
    control.Text = "<eve>fair play";
    eve.Send(control);

    std::vector<std::string> relayed;
    while (const std::optional<GamePacket> chat = eve.Next("PCHAT")) {
        relayed.push_back(chat->Text);
        if (chat->Text == control.Text) break;
    }
    ASSERT_FALSE(relayed.empty());
    EXPECT_EQ(relayed.back(), control.Text) << "the host stopped serving the spectator";
    for (const std::string& line : relayed)
        EXPECT_EQ(line.find(kForged), std::string::npos) << line;

    eve.SendBytes("29841~1~~PCHAT~" + std::string(70 * 1024, 'x'));  // a packet that never ends
    EXPECT_TRUE(eve.Closed());

    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_TRUE(host->Output().startsWith("Game over"));
    EXPECT_EQ(player->ExitCode(), 0);
    EXPECT_TRUE(player->Output().startsWith("Game over"));
}

}  // namespace
}  // namespace trumbello
