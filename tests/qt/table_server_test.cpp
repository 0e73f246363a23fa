/*
 * Drives a TableServer through hosting and closing a table and checks what each step leaves in the
 * game state, the view, the packet sink and the server's two signals. A test sets state.TablePort
 * first, since that is the port StartHosting listens on, and creates its signal spies before the
 * call it watches, because a spy records only what is emitted after it exists. StartHosting resets
 * the table and opens the listener, while ExitHostMode asks the player, tells the remote humans
 * and closes it again. The sockets are real but stay on the loopback address.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <string>
#include <vector>

#include "net/host_who.h"
#include "net/qt/table_server.h"
#include "support/reserved_port.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

using Texts = std::vector<std::string>;

// A table nobody hosts yet, with a loopback listener and a port of its own
// to host on.
struct ServerFixture : testing_support::TableFixture {
    // Hosting is cleared because StartHosting refuses a table that is already hosted. The server
    // listens on the same loopback address that Accepts connects to.
    ServerFixture() : server(table, QHostAddress::LocalHost) { state.Hosting = false; }

    // Makes a real TCP connection and waits up to two seconds for it. The system completes the
    // handshake for a listening socket, so the server needs no turn of the event loop here. The
    // port is narrowed to 16 bits and must lie within 0 to 65535.
    static bool Accepts(int port) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        return socket.waitForConnected(2000);
    }

    // Members are destroyed in reverse order, so the server goes before the reserved port it
    // listens on.
    testing_support::ReservedPort port;
    TableServer server;
};

TEST(TableServer, HostingOpensTheTableWithThePlayerInSeatOne) {
    ServerFixture t;
    t.state.TablePort = t.port.Number();
    // Leftovers of an earlier game, which the checks below expect StartHosting to clear.
    t.state.GameOver = true;
    t.state.PartnershipHistory = "old";
    QSignalSpy hosting(&t.server, &TableServer::HostingChanged);
    QSignalSpy caption(&t.server, &TableServer::CaptionChanged);
    // Twelve letters: the seat keeps the first eight, "longnick", while the who list shows the
    // whole name behind an "@".
    std::string nickname = "longnickname";

    ASSERT_TRUE(t.server.StartHosting(nickname));

    EXPECT_TRUE(t.state.Hosting);
    EXPECT_EQ(t.state.MySeat, 1);
    EXPECT_EQ(t.state.MyConnection, 1);
    EXPECT_FALSE(t.state.GameOver);
    EXPECT_EQ(t.state.PartnershipHistory, "");
    EXPECT_EQ(t.state.Seats[1].Name, "longnick");
    EXPECT_EQ(t.state.Seats[1].Kind, SeatKind::Human);
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Free);  // the old table is gone
    EXPECT_EQ(t.server.WhoList(), Texts{"@longnickname"});
    ASSERT_EQ(hosting.count(), 1);
    EXPECT_TRUE(hosting.at(0).at(0).toBool());
    ASSERT_EQ(caption.count(), 1);
    // The first at(0) picks the emission, the second its first argument. Only the start and the
    // port at the end are compared; the address between them is left open.
    const QString shown = caption.at(0).at(0).toString();
    EXPECT_TRUE(shown.startsWith(" Trumbello: Hosting at ")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(":" + QString::number(t.state.TablePort)))  // not the usual port
        << shown.toStdString();
    EXPECT_TRUE(t.server.Listening());
    EXPECT_TRUE(ServerFixture::Accepts(t.state.TablePort));
    EXPECT_TRUE(t.view.chatLines.empty());
    EXPECT_TRUE(t.view.notices.empty());
}

// What the sources report while hosting shows in the caption at once: the
// lobby server's view, then a router's mapping before it, and the lobby's
// view again once the mapping is gone. The port is the one the table listens
// on, even after the table port changed for the next table.
TEST(TableServer, AddressesLearntWhileHostingAreShownAtOnce) {
    ServerFixture t;
    // Kept in a variable of its own because state.TablePort changes further down while the
    // listener stays on this port.
    const int port = t.port.Number();
    t.state.TablePort = port;
    std::string nickname = "host";
    ASSERT_TRUE(t.server.StartHosting(nickname));
    QSignalSpy caption(&t.server, &TableServer::CaptionChanged);
    const QString onPort = ":" + QString::number(port);

    t.server.SetLobbySeenAddress("203.0.113.9");
    // The same address again changes nothing shown, so the four reports in this test give three
    // captions.
    t.server.SetLobbySeenAddress("203.0.113.9");
    t.server.SetMappedAddress("198.51.100.1");
    t.state.TablePort = 7777;  // "/PORTCHANGE 7777"
    // An empty address withdraws the mapping, and the lobby's address, still remembered, takes its
    // place.
    t.server.SetMappedAddress("");

    ASSERT_EQ(caption.count(), 3);
    EXPECT_EQ(caption.at(0).at(0).toString(), " Trumbello: Hosting at 203.0.113.9" + onPort);
    EXPECT_EQ(caption.at(1).at(0).toString(), " Trumbello: Hosting at 198.51.100.1" + onPort);
    EXPECT_EQ(caption.at(2).at(0).toString(), " Trumbello: Hosting at 203.0.113.9" + onPort);
    EXPECT_EQ(t.server.JoinAddress(), "203.0.113.9" + onPort);
    EXPECT_EQ(t.server.Address(), (HostAddress{"203.0.113.9", static_cast<std::uint16_t>(port)}));
}

// StartHosting changes the caller's nickname in place. The seat is named first and keeps "x"; the
// who list is filled after the replacement and shows "NoName".
TEST(TableServer, ShortNicknameBecomesNoNameAfterNamingTheSeat) {
    ServerFixture t;
    t.state.TablePort = t.port.Number();
    std::string nickname = "x";
    ASSERT_TRUE(t.server.StartHosting(nickname));
    EXPECT_EQ(t.state.Seats[1].Name, "x");
    EXPECT_EQ(nickname, "NoName");
    EXPECT_EQ(t.server.WhoList(), Texts{"@NoName"});
}

TEST(TableServer, HostingTwiceOrWhileConnectedDoesNothing) {
    ServerFixture t;
    t.state.TablePort = t.port.Number();
    std::string nickname = "host";
    ASSERT_TRUE(t.server.StartHosting(nickname));
    // Marks the running table: a second StartHosting that got as far as resetting the seats would
    // turn this one back to Free.
    t.state.Seats[2].Kind = SeatKind::Computer;
    EXPECT_FALSE(t.server.StartHosting(nickname));
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Computer);

    ServerFixture client;
    // A seated client counts as connected to another table, and the refusal must leave that
    // connection state untouched.
    client.state.Client.Phase = ClientState::Seated;
    EXPECT_FALSE(client.server.StartHosting(nickname));
    EXPECT_TRUE(client.state.ClientConnected());
    EXPECT_FALSE(client.server.Listening());
}

TEST(TableServer, APortTakenByAnotherProgramRefusesToHost) {
    QTcpServer other;
    // Port 0 lets the system choose a free port. The socket must stay open until the test ends, or
    // the port would be free for StartHosting.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    ServerFixture t;
    t.state.TablePort = other.serverPort();
    QSignalSpy hosting(&t.server, &TableServer::HostingChanged);
    std::string nickname = "host";

    EXPECT_FALSE(t.server.StartHosting(nickname));

    // A failed listen leaves no trace of hosting: no flag, no signal and no chat line, only the
    // notice.
    EXPECT_FALSE(t.state.Hosting);
    EXPECT_EQ(t.view.notices, Texts{"You can only host one Trumbello game at a time."});
    EXPECT_TRUE(t.view.chatLines.empty());
    EXPECT_EQ(hosting.count(), 0);
    EXPECT_EQ(t.state.TablePort, other.serverPort());
}

TEST(TableServer, ExitHostModeAnsweredNoKeepsTheTable) {
    ServerFixture t;
    t.state.TablePort = t.port.Number();
    std::string nickname = "host";
    ASSERT_TRUE(t.server.StartHosting(nickname));
    // The answer is given beforehand, since ExitHostMode asks during the call. A no returns false
    // before the listener or the state is touched.
    t.prompts.answer = false;
    EXPECT_FALSE(t.server.ExitHostMode());
    EXPECT_EQ(t.prompts.questions,
              Texts{"Exiting Host Mode will end this game and disconnect all players.  Are you "
                    "sure you want to do this?"});
    EXPECT_TRUE(t.state.Hosting);
    EXPECT_TRUE(t.server.Listening());
}

TEST(TableServer, ExitHostModeTellsEveryHumanAndClosesTheTable) {
    ServerFixture t;
    const int port = t.port.Number();
    t.state.TablePort = port;
    std::string nickname = "host";
    ASSERT_TRUE(t.server.StartHosting(nickname));
    t.MakeRemoteHuman(3);
    t.MakeRemoteHuman(7);
    QSignalSpy hosting(&t.server, &TableServer::HostingChanged);
    QSignalSpy caption(&t.server, &TableServer::CaptionChanged);

    ASSERT_TRUE(t.server.ExitHostMode());

    // The loop uses the numbers as connections, and each gets exactly one packet, the farewell.
    for (const int connection : {3, 7}) {
        const std::vector<GamePacket> sent = t.sink.PacketsTo(connection);
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0].Command, "MSGBOX");
        EXPECT_EQ(sent[0].Text, "Dealer is closing connection");
    }
    EXPECT_FALSE(t.state.Hosting);
    EXPECT_EQ(t.state.Seats[3].Kind, SeatKind::Free);
    // Resetting the table keeps the port, so the next table is hosted on the same one.
    EXPECT_EQ(t.state.TablePort, port);
    EXPECT_TRUE(t.server.WhoList().empty());
    ASSERT_EQ(hosting.count(), 1);
    EXPECT_FALSE(hosting.at(0).at(0).toBool());
    ASSERT_EQ(caption.count(), 1);
    EXPECT_EQ(caption.at(0).at(0).toString(), " Trumbello");
    EXPECT_FALSE(t.server.Listening());
    EXPECT_FALSE(ServerFixture::Accepts(port));
    EXPECT_FALSE(t.server.ExitHostMode());  // nothing left to close
}

TEST(TableServer, TheWhoListShowsOnlyTheNewTableAfterHostingAgain) {
    ServerFixture t;
    t.state.TablePort = t.port.Number();
    std::string nickname = "host";
    ASSERT_TRUE(t.server.StartHosting(nickname));
    EXPECT_EQ(t.view.whoList, Texts{"@host"});
    t.MakeRemoteHuman(3);
    AddToWhoList(t.state, "ann");
    // Brings the view's list up to date with the added name, so that the checks below would notice
    // an old entry that survived the closing.
    SendWho(t.table);

    ASSERT_TRUE(t.server.ExitHostMode());
    EXPECT_TRUE(t.view.whoList.empty());

    ASSERT_TRUE(t.server.StartHosting(nickname));
    EXPECT_EQ(t.view.whoList, Texts{"@host"});
}

}  // namespace
}  // namespace trumbello
