// A table hosted by a copy of the program is reached at every form of
// address a player may type: this test's window joins it at [::1]:PORT and by
// the host name "localhost".

#include <gtest/gtest.h>

#include <QString>
#include <QTcpServer>

#include "joined_window.h"

namespace trumbello {
namespace {

using testing_support::JoinedWindow;
using testing_support::Waited;

bool HasIPv6Loopback() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHostIPv6, 0);
}

struct IPv6Join : JoinedWindow {
    IPv6Join() : JoinedWindow(26) {}
};

TEST_F(IPv6Join, AHostedTableIsJoinedAtTheIPv6Loopback) {
    if (!HasIPv6Loopback()) GTEST_SKIP() << "this machine has no IPv6 loopback address";
    auto host = Host(1, testing_support::TestRules().Target(500));
    session.Join(QString("[::1]:%1").arg(port).toStdString());
    EXPECT_TRUE(Waited([&] {
        return state.ClientConnected() && state.MySeat >= 2 && state.MySeat <= kPlayerSeats;
    }));
}

struct JoinByName : JoinedWindow {
    JoinByName() : JoinedWindow(27) {}
};

TEST_F(JoinByName, AHostedTableIsJoinedByHostName) {
    auto host = Host(1, testing_support::TestRules().Target(500));
    session.Join(QString("localhost:%1").arg(port).toStdString());
    EXPECT_TRUE(Waited([&] {
        return state.ClientConnected() && state.MySeat >= 2 && state.MySeat <= kPlayerSeats;
    }));
}

}  // namespace
}  // namespace trumbello
