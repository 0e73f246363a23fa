/*
 * Lays stored values over the built-in defaults and picks the server for each connection attempt.
 */
#include "lobby/lobby_settings.h"

#include <sstream>

#include "settings/settings_store.h"

namespace trumbello {
namespace {

constexpr int kMainServerAttempts = 3;

}  // namespace

LobbySettings ReadLobbySettings(const SettingsStore& store) {
    LobbySettings settings;
    const auto read = [&](std::string_view key, std::string& value) {
        const std::string stored = store.Read("Grovane", "Internet", key);
        // An empty stored value counts as missing, so storing one cannot blank out a default such
        // as the channel key.
        if (!stored.empty()) value = stored;
    };
    read("LobbyPrimaryServer", settings.PrimaryServer);
    read("LobbyServerPassword", settings.ServerPassword);
    read("LobbyChannelKey", settings.ChannelKey);
    read("BroadcasterNick", settings.BroadcasterNick);
    read("BroadcasterDomain", settings.BroadcasterDomain);
    std::string alternates = store.Read("Grovane", "Internet", "LobbyAlternateServers");
    // With commas turned into blanks, the stream splits both forms alike: "a, b,,c" gives a, b and
    // c and no empty entry.
    for (char& c : alternates) {
        if (c == ',') c = ' ';
    }
    std::istringstream words(alternates);
    for (std::string word; words >> word && settings.AlternateServers.size() < 3;) {
        settings.AlternateServers.push_back(word);
    }
    const int port = ToNumber(store.Read("Grovane", "Internet", "LobbyPort"));
    // The range is tested before narrowing to 16 bits, where 70000 would turn into 4464.
    if (port >= 1 && port <= 65535) settings.Port = static_cast<std::uint16_t>(port);
    return settings;
}

std::string LobbyServerForAttempt(const LobbySettings& settings, int attempt) {
    if (attempt < kMainServerAttempts) return settings.PrimaryServer;
    // Attempts 3, 4 and 5 become alternates 0, 1 and 2. A negative attempt does not get this far,
    // so the cast cannot wrap.
    const auto alternate = static_cast<std::size_t>(attempt - kMainServerAttempts);
    return alternate < settings.AlternateServers.size() ? settings.AlternateServers[alternate]
                                                        : std::string();
}

}  // namespace trumbello
