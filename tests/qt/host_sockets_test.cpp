#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "net/qt/host_sockets.h"
#include "net/send_cap.h"

namespace trumbello {
namespace {

// Milliseconds, and a ceiling for each wait rather than a delay: a wait ends as soon as its signal
// comes.
constexpr int kWait = 3000;

struct SocketsFixture {
    SocketsFixture() : sockets(QHostAddress::LocalHost) {
        // Port 0 lets the system pick a free port, which `Port()` then tells the clients, so tests
        // running side by side don't collide. It is an EXPECT because a constructor can't contain
        // a fatal ASSERT.
        EXPECT_EQ(sockets.Listen(0), HostSockets::ListenResult::Listening);
    }

    // A client that connected and was given an index (0 when none).
    int Join() {
        auto client = std::make_unique<QTcpSocket>();
        QSignalSpy accepted(&sockets, &HostSockets::ConnectionAccepted);
        client->connectToHost(QHostAddress::LocalHost, sockets.Port());
        // The system can complete a connection before the host has accepted it, so both sides are
        // waited for. On success the client is kept in `clients`; dropping it here would close the
        // connection.
        if (!client->waitForConnected(kWait) || !accepted.wait(kWait)) return 0;
        clients.push_back(std::move(client));
        return accepted.takeFirst().at(0).toInt();
    }

    HostSockets sockets;
    std::vector<std::unique_ptr<QTcpSocket>> clients;
};

TEST(HostSockets, GivesTheLowestClosedIndexAndClosesTheTwentyFirst) {
    SocketsFixture t;
    for (int expected = 1; expected <= HostSockets::kHostSockets; ++expected) {
        ASSERT_EQ(t.Join(), expected);
    }
    QTcpSocket extra;
    QSignalSpy extraClosed(&extra, &QAbstractSocket::disconnected);
    extra.connectToHost(QHostAddress::LocalHost, t.sockets.Port());
    EXPECT_TRUE(extraClosed.wait(kWait));  // no index left: closed at once

    QSignalSpy lost(&t.sockets, &HostSockets::ConnectionLost);
    // `clients` counts from 0 and the indices from 1, hence 6 for index 7. Index 7 leaves before
    // 3, yet 3 is given out first below, which shows that the lowest index wins and not the one
    // freed first.
    t.clients[6]->disconnectFromHost();  // index 7 leaves
    t.clients[2]->disconnectFromHost();  // index 3 leaves
    // Both departures have to be known to the host before anyone joins again, or the freed indices
    // would not be available yet. One wait may return after a single signal, so it is repeated.
    while (lost.count() < 2 && lost.wait(kWait)) {
    }
    ASSERT_EQ(lost.count(), 2);
    EXPECT_EQ(t.Join(), 3);
    EXPECT_EQ(t.Join(), 7);
    EXPECT_EQ(t.sockets.SocketCount(), HostSockets::kHostSockets);
}

TEST(HostSockets, HandsOnWholePacketsFromSplitAndMergedReads) {
    SocketsFixture t;
    ASSERT_EQ(t.Join(), 1);
    QSignalSpy packets(&t.sockets, &HostSockets::PacketArrived);
    QTcpSocket& client = *t.clients[0];
    client.write("noise29841~1~~PCHAT~hel");
    client.flush();
    QTest::qWait(50);  // the rest comes in a read of its own
    client.write("lo~2~1~^9629841~1~~PREP~~2~1~^96");
    while (packets.count() < 2 && packets.wait(kWait)) {
    }
    ASSERT_EQ(packets.count(), 2);
    EXPECT_EQ(packets.at(0).at(0).toInt(), 1);
    EXPECT_EQ(packets.at(0).at(1).toByteArray(), "29841~1~~PCHAT~hello~2~1~^96");
    EXPECT_EQ(packets.at(1).at(1).toByteArray(), "29841~1~~PREP~~2~1~^96");
}

TEST(HostSockets, SendsToConnectedSocketsOnlyAndClosesAfterWritingOut) {
    SocketsFixture t;
    ASSERT_EQ(t.Join(), 1);
    QSignalSpy lost(&t.sockets, &HostSockets::ConnectionLost);
    t.sockets.Send(0, "never");
    t.sockets.Send(21, "never");
    t.sockets.Send(1, "29841~1~~MSGBOX~bye~1~1~^96");
    t.sockets.Close(1);
    QTcpSocket& client = *t.clients[0];
    QSignalSpy closed(&client, &QAbstractSocket::disconnected);
    ASSERT_TRUE(closed.wait(kWait));
    EXPECT_EQ(client.readAll(), "29841~1~~MSGBOX~bye~1~1~^96");
    QTest::qWait(50);            // time for a departure report, which must not come
    EXPECT_EQ(lost.count(), 0);  // the host's own close is no departure
    EXPECT_FALSE(t.sockets.Connected(1));
    t.sockets.Send(1, "after");  // a closed socket is not written to
}

TEST(HostSockets, AnOverfullBufferEndsTheConnectionAsADeparture) {
    SocketsFixture t;
    ASSERT_EQ(t.Join(), 1);
    QSignalSpy lost(&t.sockets, &HostSockets::ConnectionLost);
    QTcpSocket& client = *t.clients[0];
    QSignalSpy closed(&client, &QAbstractSocket::disconnected);
    // The 71,680 filler bytes contain no `^96`, so the packet never ends and the host can only go
    // on collecting it. Unlike a `Close` by the host, giving up on it is reported as a lost
    // connection.
    client.write(QByteArray("29841~1~~PCHAT~") + QByteArray(70 * 1024, 'x'));
    ASSERT_TRUE(lost.wait(kWait));
    EXPECT_EQ(lost.at(0).at(0).toInt(), 1);
    // The client may have seen the close while the line above waited for the host. `wait` needs a
    // new signal, so the count is checked first.
    EXPECT_TRUE(closed.count() > 0 || closed.wait(kWait));
}

}  // namespace
}  // namespace trumbello

namespace trumbello {
namespace {

// While the table is busy every report waits in its runner: a socket's later
// bytes wait in the socket (one read waits, however often they come), and its
// departure comes after the packets it sent before it went.
TEST(HostSockets, ReportsWaitInTheRunnerOneReadASocketAndTheDepartureLast) {
    std::vector<std::function<void()>> waiting;
    HostSockets sockets(QHostAddress::LocalHost,
                        [&](std::function<void()> work) { waiting.push_back(std::move(work)); });
    ASSERT_EQ(sockets.Listen(0), HostSockets::ListenResult::Listening);
    QSignalSpy accepted(&sockets, &HostSockets::ConnectionAccepted);
    QSignalSpy arrived(&sockets, &HostSockets::PacketArrived);
    QSignalSpy lost(&sockets, &HostSockets::ConnectionLost);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, sockets.Port());
    ASSERT_TRUE(client.waitForConnected(kWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.size() == 1; }, kWait));
    EXPECT_EQ(accepted.count(), 0);
    std::exchange(waiting, {}).front()();
    ASSERT_EQ(accepted.count(), 1);

    for (const char* packet : {"29841~1~~PCHAT~one~2~1~^96", "29841~1~~PCHAT~two~2~1~^96",
                               "29841~1~~PCHAT~three~2~1~^96"}) {
        client.write(packet);
        client.flush();
        QTest::qWait(50);  // each packet in a read of its own
    }
    client.disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.size() >= 2; }, kWait));
    ASSERT_EQ(waiting.size(), 2u);  // one read, one departure
    EXPECT_EQ(arrived.count(), 0);
    for (auto& work : std::exchange(waiting, {})) work();
    ASSERT_EQ(arrived.count(), 3);
    EXPECT_EQ(arrived.at(2).at(1).toByteArray(), "29841~1~~PCHAT~three~2~1~^96");
    EXPECT_EQ(lost.count(), 1);
}

}  // namespace
}  // namespace trumbello

namespace trumbello {
namespace {

// A peer that reads nothing, with small system buffers, so that what the host
// sends soon waits at the host.
std::unique_ptr<QTcpSocket> NotReadingPeer(quint16 port) {
    auto peer = std::make_unique<QTcpSocket>();
    peer->bind(QHostAddress::LocalHost, 0);
    peer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    peer->setReadBufferSize(4096);
    peer->connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(peer->waitForConnected(kWait));
    return peer;
}

// The host sends the same to a reading peer and to one that stopped reading:
// the second is dropped once the send cap is passed, and reported after the
// sending is done, not in its middle; the first takes everything.
TEST(HostSockets, APeerThatStopsReadingIsDroppedAtTheSendCap) {
    SocketsFixture t;
    ASSERT_EQ(t.Join(), 1);
    QSignalSpy accepted(&t.sockets, &HostSockets::ConnectionAccepted);
    const std::unique_ptr<QTcpSocket> stopped = NotReadingPeer(t.sockets.Port());
    ASSERT_TRUE(accepted.wait(kWait));
    ASSERT_EQ(accepted.takeFirst().at(0).toInt(), 2);
    QSignalSpy passed(&t.sockets, &HostSockets::SendCapPassed);
    QSignalSpy lost(&t.sockets, &HostSockets::ConnectionLost);

    const std::string chunk(16 * 1024, 'x');
    std::size_t sentToStopped = 0;
    std::size_t sentToReader = 0;
    while (t.sockets.Connected(2) && sentToStopped < 64 * 1024 * 1024) {
        t.sockets.Send(2, chunk);
        ASSERT_EQ(passed.count(), 0);  // never in the middle of the sending work
        sentToStopped += chunk.size();
        t.sockets.Send(1, chunk);
        sentToReader += chunk.size();
        QTest::qWait(1);
    }
    ASSERT_FALSE(t.sockets.Connected(2));
    EXPECT_GT(sentToStopped, kSendCapBytes);
    ASSERT_TRUE(passed.count() == 1 || passed.wait(kWait));
    EXPECT_EQ(passed.at(0).at(0).toInt(), 2);

    QTcpSocket& reader = *t.clients[0];
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reader.bytesAvailable() >= qint64(sentToReader); }, kWait));
    EXPECT_EQ(reader.bytesAvailable(), qint64(sentToReader));
    EXPECT_TRUE(t.sockets.Connected(1));
    EXPECT_EQ(lost.count(), 0);
}

}  // namespace
}  // namespace trumbello
