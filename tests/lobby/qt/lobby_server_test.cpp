// Two lobby clients of the program against a real ngircd, started from the
// shipped configuration by scripts/lobby-server.sh on a free loopback port.

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "engine/clock.h"
#include "lobby/game_listing_messages.h"
#include "lobby/qt/lobby_server.h"
#include "lobby/qt/lobby_window.h"
#include "net/qt/socket_sink.h"
#include "net/qt/table_client.h"
#include "net/qt/table_server.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

constexpr int kWaitMs = 8000;

quint16 FreePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

struct SetClock : Clock {
    double Seconds() const override { return now; }
    double now = 1000;
};

// One copy of the program as far as the lobby sees it: a table that can be
// hosted and joined over real sockets, and the lobby window.
struct Player {
    Player(std::string nick, quint16 lobbyPort, std::string password = "letmedealz")
        : nickname(std::move(nick)),
          table(view, sink, prompts, rng, computer),
          server(table, QHostAddress::LocalHost),
          client(table) {
        sink.Route(server, client);
        table.State.Hosting = false;
        table.State.TablePort = FreePort();
        LobbySettings settings;
        settings.Port = lobbyPort;
        settings.ServerPassword = std::move(password);
        LobbyTable hooks;
        hooks.State = &table.State;
        hooks.Nickname = [this] { return nickname; };
        hooks.ListedAddress = [this] {
            return ListedAddress("127.0.0.1", static_cast<std::uint16_t>(table.State.TablePort));
        };
        hooks.Listening = [this] { return server.Listening() && reachable; };
        hooks.Host = [this] { server.StartHosting(nickname); };
        hooks.ExitHost = [this] { server.ExitHostMode(); };
        hooks.Join = [this](const std::string& address) { client.Join(address, nickname); };
        window = std::make_unique<LobbyWindow>(settings, hooks, clock);
        QObject::connect(&server, &TableServer::HostingChanged, &window->Client(),
                         &LobbyClient::HostingChanged);
        QObject::connect(window.get(), &LobbyWindow::noticeRequested,
                         [this](const QString& text) { notices << text; });
        window->SetQuestion([](const QString&) { return true; });
    }

    LobbyClient& Lobby() { return window->Client(); }
    bool JoinedWith(const QString& other) {
        return QTest::qWaitFor(
            [&] {
                return Lobby().Protocol().Joined() &&
                       Lobby().Protocol().Names().Contains(other.toStdString());
            },
            kWaitMs);
    }
    bool LogShows(const QString& text) {
        return QTest::qWaitFor([&] { return Lobby().LogText().contains(text); }, kWaitMs);
    }
    QStringList Games() const {
        QStringList games;
        for (int row = 0; row < window->GameList()->count(); ++row) {
            games << window->GameList()->item(row)->text();
        }
        return games;
    }
    bool Lists(const QStringList& games) {
        return QTest::qWaitFor([&] { return Games() == games; }, kWaitMs);
    }
    void Type(const QString& line) {
        window->ChatInput()->setPlainText(line);
        QTest::keyClick(window->ChatInput(), Qt::Key_Return);
    }
    void Select(const QString& entry) {
        const auto found = window->GameList()->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        window->GameList()->setCurrentItem(found.front());
    }

    std::string nickname;
    testing_support::RecordingView view;
    SocketSink sink;
    testing_support::AnswerPrompts prompts;
    Random rng{3};
    testing_support::StandInComputer computer;
    Table table;
    TableServer server;
    TableClient client;
    SetClock clock;
    bool reachable = true;  // false: as if the table could not open its port to others
    std::unique_ptr<LobbyWindow> window;
    QStringList notices;
};

class LobbyServerTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists("/usr/sbin/ngircd")) GTEST_SKIP() << "ngircd is not installed";
        ASSERT_TRUE(server.Start());
    }
    testing_support::LobbyServer server{FreePort()};
};

// Ann and bob, both in the room and each in the other's names list.
class TwoInTheRoom : public LobbyServerTest {
  protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ann.Lobby().Connect();
        bob.Lobby().Connect();
        ASSERT_TRUE(ann.JoinedWith("bob"));
        ASSERT_TRUE(bob.JoinedWith("ann"));
    }

    Player ann{"ann", server.Port()};
    Player bob{"bob", server.Port()};
};

TEST_F(LobbyServerTest, TwoPlayersLogInAndChatInBothRooms) {
    Player ann("ann", server.Port());
    Player bob("bob", server.Port());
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

    bob.Select(entry);
    bob.window->JoinSelected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.table.State.ClientConnected; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.table.State.Seats[2].Kind == kHuman; }, kWaitMs));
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
    // A refresh from the host's tick keeps it for another 120 seconds.
    ann.Lobby().Tick();
    bob.Lobby().SendChat("sync");
    ASSERT_TRUE(ann.LogShows("<bob> sync"));
    bob.clock.now += 119;
    bob.Lobby().Tick();
    EXPECT_EQ(bob.Games().size(), 1);
    bob.clock.now += 2;
    bob.Lobby().Tick();
    EXPECT_TRUE(bob.Games().isEmpty());
}

TEST_F(LobbyServerTest, ANicknameInUseIsRetriedWithASuffix) {
    Player first("bob", server.Port());
    Player second("bob", server.Port());
    first.Lobby().Connect();
    ASSERT_TRUE(first.JoinedWith("bob"));
    second.Lobby().Connect();
    ASSERT_TRUE(second.JoinedWith("bob_1"));
    EXPECT_EQ(second.Lobby().Protocol().Nickname(), "bob_1");
    EXPECT_TRUE(first.JoinedWith("bob_1"));
}

TEST_F(LobbyServerTest, AWrongPasswordEndsTheLogin) {
    Player ann("ann", server.Port(), "wrong");
    ann.Lobby().Connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.notices.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(ann.notices.front().startsWith("Error Connecting to The Raravi Vera: ERROR"));
    EXPECT_FALSE(ann.Lobby().Opened());
    EXPECT_FALSE(ann.Lobby().Protocol().Joined());
    EXPECT_EQ(ann.Lobby().LogText(), "Disconnected from The Raravi Vera.");
    // It does not come back by itself.
    ann.Lobby().Tick();
    QTest::qWait(1500);
    EXPECT_FALSE(ann.Lobby().SocketConnected());
}

TEST_F(LobbyServerTest, AJoinedLobbyReconnectsWhenTheServerComesBack) {
    Player ann("ann", server.Port());
    ann.Lobby().Connect();
    ASSERT_TRUE(ann.JoinedWith("ann"));
    server.Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.Lobby().Protocol().Joined(); }, kWaitMs));
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(ann.JoinedWith("ann"));
    EXPECT_EQ(ann.window->Status(), "Connected");
    EXPECT_TRUE(ann.notices.isEmpty());
}

TEST_F(LobbyServerTest, ALobbyThatWasNeverJoinedDoesNotReconnect) {
    Player ann("ann", FreePort());
    ann.Lobby().Connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.notices.isEmpty(); }, 3 * kWaitMs));
    EXPECT_TRUE(ann.notices.front().startsWith("Could not connect to The Raravi Vera."));
    EXPECT_TRUE(ann.Lobby().LogText().contains(
        "Main Raravi Vera location not answering, now trying alternative sites."));
    EXPECT_EQ(ann.Lobby().LogText().count("now trying alternative sites"), 1);
}

}  // namespace
}  // namespace trumbello
