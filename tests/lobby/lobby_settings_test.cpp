/*
 * Checks how stored values become lobby settings, with defaults where the store holds nothing
 * usable, and how a rising attempt number then picks the server to try.
 */
#include "lobby/lobby_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/memory_settings_store.h"

namespace trumbello {
namespace {

TEST(LobbySettings, DefaultsWhenNothingIsStored) {
    const LobbySettings settings = ReadLobbySettings(MemorySettingsStore());
    EXPECT_EQ(settings.PrimaryServer, "127.0.0.1");
    EXPECT_TRUE(settings.AlternateServers.empty());
    EXPECT_EQ(settings.Port, 6667);
    EXPECT_EQ(settings.ServerPassword, "letmedealz");
    EXPECT_EQ(settings.ChannelKey, "QZX4821");
}

TEST(LobbySettings, StoredValuesAndTheOrderOfServersTried) {
    MemorySettingsStore store;
    store.Write("Grovane", "Internet", "LobbyPrimaryServer", "irc.main.example");
    // This line is written in another case than its neighbours, and its value is still found, so
    // the store's names ignore case.
    store.Write("GROVANE", "internet", "LobbyAlternateServers", "a.example, b.example");
    store.Write("Grovane", "Internet", "LobbyPort", "7000");
    store.Write("Grovane", "Internet", "LobbyServerPassword", "s3cret");
    const LobbySettings settings = ReadLobbySettings(store);
    EXPECT_EQ(settings.Port, 7000);
    EXPECT_EQ(settings.ServerPassword, "s3cret");
    std::vector<std::string> tried;
    // Attempts 0 to 2 go to the primary server, 3 and 4 to the two alternates, and at 5 none is
    // left.
    for (int attempt = 0; attempt < 6; ++attempt) {
        tried.push_back(LobbyServerForAttempt(settings, attempt));
    }
    EXPECT_THAT(tried, testing::ElementsAre("irc.main.example", "irc.main.example",
                                            "irc.main.example", "a.example", "b.example", ""));
}

TEST(LobbySettings, AnUnusablePortKeepsTheDefault) {
    MemorySettingsStore store;
    // 70000 is above 65535, the highest port. Cut down to 16 bits it would pass for 4464.
    store.Write("Grovane", "Internet", "LobbyPort", "70000");
    EXPECT_EQ(ReadLobbySettings(store).Port, 6667);
}

}  // namespace
}  // namespace trumbello
