// Two real ngircd servers linked into one network on loopback, each run by
// the lobby's start script, the second connecting to the first over TLS.

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "lobby/qt/lobby_fixture.h"

namespace trumbello {
namespace {

using namespace lobby_testing;

class LinkedLobbyTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists("/usr/sbin/ngircd")) GTEST_SKIP() << "ngircd is not installed";
        first.Set("LOBBY_NAME", "first.trumbello.invalid");
        first.Set("LOBBY_PEER", "second.trumbello.invalid");
        first.Set("LOBBY_LINK_PASSWORD", "link-secret");
        first.Set("LOBBY_HOSTNAME", "127.0.0.1");
        ASSERT_TRUE(first.Start());
        second.Set("LOBBY_NAME", "second.trumbello.invalid");
        second.Set("LOBBY_PEER", "first.trumbello.invalid");
        second.Set("LOBBY_PEER_ADDRESS", "127.0.0.1:" + QString::number(first.TlsPort()));
        second.Set("LOBBY_PEER_CERT", first.Folder() + "/cert.pem");
        second.Set("LOBBY_LINK_PASSWORD", "link-secret");
        // The program sends no password to an alternate, and ngircd refuses
        // one it does not ask for: this server is an alternate only.
        second.Set("LOBBY_PASSWORD", "");
        ASSERT_TRUE(second.Start());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return second.Output().contains("Synchronization with \"first."); }, kWaitMs))
            << second.Output().toStdString();
    }

    IrcServer first;
    IrcServer second;
};

// Bob's main server has stopped: his program goes on to his alternate, the
// second server, where he finds ann's table hosted on the first.
TEST_F(LinkedLobbyTest, TheNextServerIsUsedAndATableHostedOnTheOtherIsListedAndJoined) {
    IrcServer stopped;
    ASSERT_TRUE(stopped.Start());
    stopped.Stop();
    Player ann("ann", Plain(first.Port()));
    LobbySettings bobsServers = Plain(stopped.Port());
    bobsServers.AlternateServers = {{"127.0.0.1", second.Port(), false}};
    Player bob("bob", bobsServers);
    ann.Lobby().Connect();
    bob.Lobby().Connect();
    ASSERT_TRUE(ann.JoinedWith("ann"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.Lobby().Protocol().Joined(); }, 2 * kWaitMs))
        << bob.Lobby().LogText().toStdString();
    EXPECT_TRUE(bob.Lobby().LogText().contains("now trying alternative sites"));
    const QString name = "127.0.0.1:" + QString::number(second.Port());
    EXPECT_EQ(bob.window->ServerStatus(), name + ", not encrypted");
    EXPECT_TRUE(bob.Lobby().LogText().contains("Using the lobby server " + name));
    EXPECT_EQ(bob.window->Status(), "Connected (Backup)");

    ASSERT_TRUE(ann.JoinedWith("bob"));
    ASSERT_TRUE(bob.JoinedWith("ann"));
    bob.Type("from the second server");
    EXPECT_TRUE(ann.LogShows("<bob> from the second server"));

    ASSERT_TRUE(ann.HostsAndSeats(bob));
    EXPECT_TRUE(bob.table.State.ClientConnected());
    EXPECT_EQ(ann.table.State.Seats[2].Name, "bob");
    // The changed entry reaches the other server too.
    ann.Lobby().Tick();
    EXPECT_TRUE(bob.Lists({"ann's Table (bob) [Waiting]"}));
}

}  // namespace
}  // namespace trumbello
