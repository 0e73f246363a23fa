// Names across the lobby and the table, through copies of the program that
// host from the lobby of a real ngircd: a nickname longer than a table name,
// and the suffix the room gives a second copy with the same one.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>

#include "lobby/lobby_protocol.h"
#include "lobby/lobby_settings.h"
#include "lobby/qt/lobby_server.h"
#include "program_copy.h"
#include "raw_client.h"
#include "room_watcher.h"

namespace trumbello::testing_support {
namespace {

// The name a table gives its host, as its "TELLME" tells a newcomer.
std::string TableName(int port) {
    RawClient client;
    if (!client.Connect(port)) return "no table";
    for (const GamePacket& packet : client.Received()) {
        if (packet.Command == "TELLME") return packet.Params[2];
    }
    return "no table";
}

TEST(LobbyNames, ANineCharacterNicknameAndTheRoomsSuffixAreTheTablesNamesToo) {
    if (!QFile::exists("/usr/sbin/ngircd")) GTEST_SKIP() << "ngircd is not installed";
    LobbyServer server;
    ASSERT_TRUE(server.Start());
    const QString lobby = "127.0.0.1:" + QString::number(server.Port());
    const auto hostFromLobby = [&lobby](int port) {
        return QStringList{"--nickname",          "abcdefghi", "--host", "--port",
                           QString::number(port), "--lobby",   lobby};
    };
    const ReservedPort firstReserved;
    const int firstPort = firstReserved.Number();
    Copy first(hostFromLobby(firstPort));
    ASSERT_TRUE(WaitedForListening(firstPort));
    const ReservedPort secondReserved;
    const int secondPort = secondReserved.Number();
    Copy second(hostFromLobby(secondPort));
    ASSERT_TRUE(WaitedForListening(secondPort));

    EXPECT_EQ(TableName(firstPort), "abcdefgh");
    EXPECT_EQ(TableName(secondPort), "abcdef_1");
    RoomWatcher watcher(server.Port());
    EXPECT_TRUE(Waited([&] {
        return watcher.Text().contains("abcdefgh's Table") &&
               watcher.Text().contains("abcdef_1's Table");
    })) << watcher.Text().toStdString();
    EXPECT_TRUE(watcher.Text().contains(QRegularExpression(" 353 [^\\r]*\\babcdefgh\\b")));
    EXPECT_TRUE(watcher.Text().contains(QRegularExpression(" 353 [^\\r]*\\babcdef_1\\b")));
}

}  // namespace
}  // namespace trumbello::testing_support
