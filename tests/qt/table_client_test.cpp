#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <string>

#include "net/client_connection.h"
#include "net/qt/table_client.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

// A client that goes while it sits at a table closes its socket, whose last
// signals (the host "closing" the connection) must reach nothing of it: the
// timers they would stop are gone by then, and the table stays as it was.
TEST(TableClient, GoingWhileAtATableReportsNothingAndLeavesTheTableAsItWas) {
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    testing_support::TableFixture t;
    t.state.Hosting = false;
    auto client = std::make_unique<TableClient>(t.table);
    int left = 0;
    QObject::connect(client.get(), &TableClient::Left, [&left] { ++left; });

    ASSERT_TRUE(client->Join("127.0.0.1:" + std::to_string(host.serverPort()), "ann"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsClientAtTable(t.state); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.hasPendingConnections(); }, 5000));
    const std::unique_ptr<QTcpSocket> accepted(host.nextPendingConnection());
    const std::size_t chatLines = t.view.chatLines.size();

    client.reset();

    EXPECT_EQ(left, 0);
    EXPECT_TRUE(IsClientAtTable(t.state));
    EXPECT_EQ(t.view.chatLines.size(), chatLines);  // no "Disconnected from host.."
}

}  // namespace
}  // namespace trumbello
