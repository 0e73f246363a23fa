// Whole games between separate copies of the program on 127.0.0.1, each with
// its own settings folder, driven by the command-line options.

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <vector>

#include "program_copy.h"

namespace trumbello {
namespace {

using testing_support::FreePort;
using testing_support::Listening;
using Copy = testing_support::ProgramCopy;

// Each test gets a new fixture and with it its own port, which Host() and Client() share. A test
// calls Host() first, since a client needs a table to connect to.
struct NetworkGame : testing::Test {
    // A host that starts its game once `joiners` people have joined.
    std::unique_ptr<Copy> Host(int joiners, const QStringList& rules) {
        QStringList arguments{"--host",      "--port",       QString::number(port),
                              "--auto-play", "--start-when", QString::number(joiners),
                              "--nickname",  "host"};
        for (const QString& rule : rules) arguments << "--rule" << rule;
        auto host = std::make_unique<Copy>(arguments);
        // Returns once the port answers, or after about 10 seconds, so that clients started next
        // find an open table. The check below is an EXPECT because an ASSERT cannot stand in a
        // function that returns a value.
        for (int waited = 0; waited < 10000 && !Listening(port); waited += 50) QTest::qWait(50);
        EXPECT_TRUE(Listening(port));
        return host;
    }
    std::unique_ptr<Copy> Client(const QString& nickname) {
        return std::make_unique<Copy>(QStringList{"--connect", QString("127.0.0.1:%1").arg(port),
                                                  "--auto-play", "--nickname", nickname});
    }

    const int port = FreePort();
};

TEST_F(NetworkGame, ThreeClientsAndTheHostPlayAGameWithPassingToItsEnd) {
    auto host = Host(3, {"PassingOn=1", "TargetScore=100"});
    std::vector<std::unique_ptr<Copy>> clients;
    for (const char* name : {"north", "west", "east"}) {
        clients.push_back(Client(name));
        // The host's list of people is out of reach in another process, so the order rests on this
        // pause and not on a check.
        QTest::qWait(200);  // they join in this order: seats 2, 3, 4
    }
    // If the host did not finish properly, the clients' results would tell little, so the test
    // stops here.
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_TRUE(host->Output().startsWith("Game over"));
    for (auto& client : clients) {
        EXPECT_EQ(client->ExitCode(), 0);
        const QByteArray output = client->Output();
        EXPECT_TRUE(output.startsWith("Game over")) << output.toStdString();
    }
}

TEST_F(NetworkGame, AHostAndOneClientPlayWithoutPartners) {
    auto host = Host(1, {"PlayWithPartners=0", "TargetScore=100"});
    auto client = Client("solo");
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_EQ(client->ExitCode(), 0);
    EXPECT_TRUE(client->Output().startsWith("Game over"));
}

TEST_F(NetworkGame, ASpectatorJoiningDuringTheGameWatchesItToTheEnd) {
    auto host = Host(1, {"TargetScore=100"});
    auto player = Client("player");
    // One person is enough to start this game, so the pause lets it begin before the watcher
    // arrives.
    QTest::qWait(3000);
    auto spectator = Client("watcher");
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_EQ(player->ExitCode(), 0);
    EXPECT_EQ(spectator->ExitCode(), 0);
    EXPECT_TRUE(spectator->Output().startsWith("Game over"));
}

TEST_F(NetworkGame, APlayerWhoDropsOutIsReplacedAndTheGameEnds) {
    auto host = Host(2, {"TargetScore=100"});
    auto staying = Client("stays");
    // Lets the first copy join before the second; the game starts when both are there.
    QTest::qWait(200);
    auto leaving = Client("leaves");
    QTest::qWait(4000);
    // Killed some seconds after joining, without a word to the host. Its own exit code is not
    // checked, just those of the host and the player who stayed.
    leaving->Kill();
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_TRUE(host->Output().startsWith("Game over"));
    EXPECT_EQ(staying->ExitCode(), 0);
}

}  // namespace
}  // namespace trumbello
