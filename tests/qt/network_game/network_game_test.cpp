// Whole games between separate copies of the program on 127.0.0.1, each with
// its own settings folder, driven by the command-line options.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "program_copy.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::GameOverWithItsHistory;
using testing_support::kTwoHandsAtLeast;
using testing_support::NetworkGame;
using testing_support::TestRules;

TEST_F(NetworkGame, ThreeClientsAndTheHostPlayAGameWithPassingToItsEnd) {
    auto host = Host(3, TestRules().Passing(1).Target(100));
    std::vector<std::unique_ptr<Copy>> clients;
    // They take seats 2, 3 and 4 in this order.
    for (const char* name : {"north", "west", "east"}) clients.push_back(ClientInTurn(name));
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(host->Output()));
    for (auto& client : clients) {
        EXPECT_EQ(client->ExitCode(), 0);
        const QByteArray output = client->Output();
        EXPECT_TRUE(GameOverWithItsHistory(output)) << output.toStdString();
    }
}

TEST_F(NetworkGame, AHostAndOneClientPlayWithoutPartners) {
    auto host = Host(1, TestRules().WithoutPartners().Target(100));
    auto client = Client("solo");
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_EQ(client->ExitCode(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(client->Output()));
}

TEST_F(NetworkGame, ASpectatorJoiningDuringTheGameWatchesItToTheEnd) {
    // Hands enough for a program to start and join.
    auto host = Host(1, kTwoHandsAtLeast.Target(500));
    auto player = Client("player");
    ASSERT_TRUE(host->WaitForLine());
    auto spectator = Client("watcher");
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_EQ(player->ExitCode(), 0);
    EXPECT_EQ(spectator->ExitCode(), 0);
    EXPECT_TRUE(spectator->Output().contains("Game over\n"));
}

TEST_F(NetworkGame, APlayerWhoDropsOutIsReplacedAndTheGameEnds) {
    auto host = Host(2, kTwoHandsAtLeast);
    auto staying = ClientInTurn("stays");
    auto leaving = Client("leaves");
    ASSERT_TRUE(host->WaitForLine());  // in the middle of the game
    leaving->Kill();
    ASSERT_EQ(host->ExitCode(), 0);
    EXPECT_TRUE(GameOverWithItsHistory(host->Output()));
    EXPECT_EQ(staying->ExitCode(), 0);
}

}  // namespace
}  // namespace trumbello
