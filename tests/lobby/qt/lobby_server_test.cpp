// Lobby clients of the program against a real ngircd, started from the
// shipped configuration by scripts/lobby-server.sh on free loopback ports.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "lobby/qt/lobby_fixture.h"

namespace trumbello {
namespace {

using namespace lobby_testing;

class LobbyServerTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists("/usr/sbin/ngircd")) GTEST_SKIP() << "ngircd is not installed";
        ASSERT_TRUE(server.Start());
    }
    IrcServer server;
};

// Ann and bob, both in the room and each in the other's names list.
class TwoInTheRoom : public LobbyServerTest {
  protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        // A skip or failed ASSERT in the base SetUp only returns from that function. Without this
        // check the players would go on and try to connect to a server that is not there.
        if (IsSkipped() || HasFatalFailure()) return;
        ann.Lobby().Connect();
        bob.Lobby().Connect();
        ASSERT_TRUE(ann.JoinedWith("bob"));
        ASSERT_TRUE(bob.JoinedWith("ann"));
    }

    Player ann{"ann", Plain(server.Port())};
    Player bob{"bob", Plain(server.Port())};
};

TEST_F(LobbyServerTest, TwoPlayersLogInAndChatInBothRooms) {
    Player ann("ann", Plain(server.Port()));
    Player bob("bob", Plain(server.Port()));
    ann.Lobby().Connect();
    ASSERT_TRUE(ann.JoinedWith("ann"));
    bob.Lobby().Connect();
    ASSERT_TRUE(bob.JoinedWith("ann"));
    ASSERT_TRUE(ann.JoinedWith("bob"));
    EXPECT_TRUE(ann.LogShows("[-Enter-] bob"));
    EXPECT_TRUE(bob.Lobby().LogText().contains("Login successful,  welcome to The Raravi Vera!"));
    EXPECT_EQ(bob.window->Status(), "Connected");
    EXPECT_TRUE(bob.window->windowTitle().startsWith(" The Raravi Vera: Tables are listed"));

    ann.Type("hello room");
    EXPECT_TRUE(bob.LogShows("<ann> hello room"));
    EXPECT_TRUE(ann.Lobby().LogText().contains("<ann> hello room"));

    ann.window->RoomButton()->click();
    bob.window->RoomButton()->click();
    EXPECT_EQ(ann.window->RoomButton()->text(), "Raravi Vera");
    ASSERT_TRUE(ann.LogShows("welcome to The Zuvuze Zozara!"));
    ASSERT_TRUE(bob.JoinedWith("ann"));
    ASSERT_TRUE(ann.JoinedWith("bob"));
    bob.Type("quiet in here");
    EXPECT_TRUE(ann.LogShows("<bob> quiet in here"));
    EXPECT_EQ(ann.Lobby().Protocol().Channel(), "#trumbvip");

    // WHOIS by double click on a name with its operator mark, if any.
    bob.Lobby().Whois("@ann");
    const QRegularExpression reply(R"(\*\*\* ann ~?ann 127\.0\.0\.1 )");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reply.match(bob.Lobby().LogText()).hasMatch(); }, kWaitMs))
        << bob.Lobby().LogText().toStdString();
}

TEST_F(TwoInTheRoom, AHostedTableIsListedJoinedAndWithdrawn) {
    ann.window->HostGame();
    ASSERT_TRUE(ann.table.State.Hosting);
    const QString entry = "ann's Table () [Waiting]";
    ASSERT_TRUE(bob.Lists({entry}));
    EXPECT_TRUE(bob.LogShows("[-NewGame-] " + entry));
    EXPECT_TRUE(ann.Games() == QStringList{entry});
    const std::string address = "127.0.0.1:" + std::to_string(ann.table.State.TablePort);
    EXPECT_EQ(bob.Lobby().Protocol().Games().AddressOf(entry.toStdString()), address);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bob.Lobby().Protocol().Games().GameInfoOf(entry.toStdString()).has_value(); },
        kWaitMs));

    // The popup while the right button is held on the entry.
    QListWidget* list = bob.window->GameList();
    const QPoint onEntry = list->visualItemRect(list->item(0)).center();
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, onEntry);
    EXPECT_TRUE(bob.window->GameInfoPopup()->isVisibleTo(bob.window.get()));
    EXPECT_TRUE(bob.window->GameInfoPopup()->toPlainText().contains("This game has not started."));
    EXPECT_TRUE(bob.window->GameInfoPopup()->toPlainText().contains("Partners: ON"));
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, onEntry);
    EXPECT_FALSE(bob.window->GameInfoPopup()->isVisibleTo(bob.window.get()));

    // The host's own entry cannot be joined.
    ann.Select(entry);
    ann.window->HostGame();  // already hosting: nothing happens
    ann.table.State.Hosting = false;
    ann.window->JoinSelected();
    ann.table.State.Hosting = true;
    EXPECT_TRUE(ann.notices.contains("You cannot connect to yourself."));

    // Bob, on the same machine, would list a table at that address too; not
    // hosting, he joins ann's.
    bob.table.State.TablePort = ann.table.State.TablePort;
    bob.Select(entry);
    bob.window->JoinSelected();
    EXPECT_FALSE(bob.notices.contains("You cannot connect to yourself."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.table.State.ClientConnected(); }, kWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ann.table.State.Seats[2].Kind == SeatKind::Human; }, kWaitMs));
    bob.window->JoinSelected();
    EXPECT_TRUE(bob.notices.contains(
        "You are currently at a table.  First disconnect from the table you are on before "
        "joining another."));

    // The next tick replaces the entry that changed.
    ann.Lobby().Tick();
    EXPECT_TRUE(bob.Lists({"ann's Table (bob) [Waiting]"}));

    ann.prompts.answer = true;
    ann.server.ExitHostMode();
    EXPECT_TRUE(bob.Lists({}));
    EXPECT_TRUE(ann.Games().isEmpty());
}

TEST_F(TwoInTheRoom, ATableNobodyCanReachIsNotListedAndTheHostIsToldWhy) {
    ann.reachable = false;

    ann.window->HostGame();
    // Hosting itself works; only the listing is held back.
    ASSERT_TRUE(ann.table.State.Hosting);
    EXPECT_TRUE(ann.LogShows("Your table is not listed: nobody else can join it"));
    ann.Lobby().Tick();
    ann.Type("after the table opened");  // reaches bob after anything ann sent before
    ASSERT_TRUE(bob.LogShows("after the table opened"));
    EXPECT_TRUE(bob.Games().isEmpty());
    EXPECT_TRUE(ann.Games().isEmpty());
}

TEST_F(TwoInTheRoom, AnEntryNotRefreshedFor120SecondsExpires) {
    ann.window->HostGame();
    ASSERT_TRUE(bob.Lists({"ann's Table () [Waiting]"}));

    bob.clock.now += 119;
    bob.Lobby().Tick();
    EXPECT_EQ(bob.Games().size(), 1);
    // A refresh from the host's tick keeps it for another 120 seconds. The
    // server passes ann's lines on in order: once bob has her next line, he
    // has the refresh too.
    ann.Lobby().Tick();
    ann.Lobby().SendChat("sync");
    ASSERT_TRUE(bob.LogShows("<ann> sync"));
    bob.clock.now += 119;
    bob.Lobby().Tick();
    EXPECT_EQ(bob.Games().size(), 1);
    bob.clock.now += 2;
    bob.Lobby().Tick();
    EXPECT_TRUE(bob.Games().isEmpty());
}

TEST_F(LobbyServerTest, ANicknameInUseIsRetriedWithASuffix) {
    Player first("bob", Plain(server.Port()));
    Player second("bob", Plain(server.Port()));
    first.Lobby().Connect();
    ASSERT_TRUE(first.JoinedWith("bob"));
    second.Lobby().Connect();
    ASSERT_TRUE(second.JoinedWith("bob_1"));
    EXPECT_EQ(second.Lobby().Protocol().Nickname(), "bob_1");
    EXPECT_TRUE(first.JoinedWith("bob_1"));
}

TEST_F(LobbyServerTest, AWrongPasswordEndsTheLogin) {
    Player ann("ann", Plain(server.Port(), "wrong"));
    ann.Lobby().Connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.notices.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(ann.notices.front().startsWith("Error Connecting to The Raravi Vera: ERROR"));
    EXPECT_FALSE(ann.Lobby().Opened());
    EXPECT_FALSE(ann.Lobby().Protocol().Joined());
    EXPECT_EQ(ann.Lobby().LogText(), "Disconnected from The Raravi Vera.");
    // It does not come back by itself, neither at the tick nor after the
    // pause between two attempts.
    ann.Lobby().Tick();
    EXPECT_FALSE(QTest::qWaitFor([&] { return ann.Lobby().SocketConnected(); },
                                 LobbyClient::kRetryMilliseconds + 500));
}

TEST_F(LobbyServerTest, AJoinedLobbyReconnectsWhenTheServerComesBack) {
    Player ann("ann", Plain(server.Port()));
    ann.Lobby().Connect();
    ASSERT_TRUE(ann.JoinedWith("ann"));
    server.Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.Lobby().Protocol().Joined(); }, kWaitMs));
    ASSERT_TRUE(server.Start());
    // Back within the search, or else at the next tick (stood in for here,
    // not waited for: a slow machine may start the server after the search).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!ann.Lobby().SocketConnected()) ann.Lobby().Tick();
            return ann.Lobby().Protocol().Joined();
        },
        kWaitMs));
    ASSERT_TRUE(ann.JoinedWith("ann"));
    EXPECT_EQ(ann.window->Status(), "Connected");
    EXPECT_TRUE(ann.notices.isEmpty());
}

TEST_F(LobbyServerTest, ALobbyThatWasNeverJoinedDoesNotReconnect) {
    const testing_support::ReservedPort silent;  // nobody listens there
    Player ann("ann", Plain(static_cast<quint16>(silent.Number())));
    ann.Lobby().Connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.notices.isEmpty(); }, 3 * kWaitMs));
    EXPECT_TRUE(ann.notices.front().startsWith("Could not connect to The Raravi Vera."));
    EXPECT_TRUE(ann.Lobby().LogText().contains(
        "Main Raravi Vera location not answering, now trying alternative sites."));
    EXPECT_EQ(ann.Lobby().LogText().count("now trying alternative sites"), 1);
}

// Typed while the lobby is still looking for a server (between two attempts,
// none answering yet), a chat line and a WHOIS are held back with a word in
// the log, and nothing else changes: no loss is claimed, the menus stay as a
// search has them and the search goes on until a server answers.
TEST(LobbySearch, WhatIsTypedMeanwhileLeavesTheSearchGoingOn) {
    if (!QFile::exists("/usr/sbin/ngircd")) GTEST_SKIP() << "ngircd is not installed";
    IrcServer alternate;
    alternate.Set("LOBBY_PASSWORD", "");  // an alternate is sent no password
    const testing_support::ReservedPort silent;
    LobbySettings servers = Plain(static_cast<quint16>(silent.Number()));  // it never answers
    const LobbyServer up{"127.0.0.1", alternate.Port(), false};
    servers.AlternateServers = {up, up, up};
    Player ann("ann", servers);
    ann.Lobby().Connect();
    ASSERT_TRUE(ann.LogShows("now trying alternative sites"));

    ann.Type("anyone here?");
    ann.Lobby().Whois("ann");
    EXPECT_EQ(ann.Lobby().LogText().count("Still searching for The Raravi Vera: nothing was sent."),
              2);
    EXPECT_FALSE(ann.Lobby().LogText().contains("<ann> anyone here?"));
    EXPECT_EQ(ann.window->ChatInput()->toPlainText(), "anyone here?");
    EXPECT_TRUE(ann.notices.isEmpty());
    EXPECT_FALSE(ann.window->ConnectAction()->isEnabled());
    EXPECT_TRUE(ann.window->DisconnectAction()->isEnabled());
    EXPECT_EQ(ann.window->Status(), "Searching...");

    ASSERT_TRUE(alternate.Start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.Lobby().Protocol().Joined(); }, 2 * kWaitMs))
        << ann.Lobby().LogText().toStdString();
    EXPECT_TRUE(ann.notices.isEmpty());
    EXPECT_FALSE(ann.window->ConnectAction()->isEnabled());
    EXPECT_TRUE(ann.window->DisconnectAction()->isEnabled());
    EXPECT_EQ(ann.window->Status(), "Connected (Backup)");

    // Online, the line the input kept goes out, and a WHOIS is answered.
    QTest::keyClick(ann.window->ChatInput(), Qt::Key_Return);
    EXPECT_TRUE(ann.window->ChatInput()->toPlainText().isEmpty());
    EXPECT_TRUE(ann.LogShows("<ann> anyone here?"));
    ann.Lobby().Whois("ann");
    const QRegularExpression reply(R"(\*\*\* ann ~?ann 127\.0\.0\.1 )");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reply.match(ann.Lobby().LogText()).hasMatch(); }, kWaitMs))
        << ann.Lobby().LogText().toStdString();

    ann.Lobby().Disconnect();
    EXPECT_TRUE(ann.window->ConnectAction()->isEnabled());
    EXPECT_FALSE(ann.window->DisconnectAction()->isEnabled());
}

}  // namespace
}  // namespace trumbello
