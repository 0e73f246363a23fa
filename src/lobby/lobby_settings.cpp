/*
 * Loads the lobby's settings over the defaults of LobbySettings, writes the server list back, and
 * maps an attempt number to a server. The stored port is read before the servers, since each plain
 * server without its own port takes it.
 */
#include "lobby/lobby_settings.h"

#include <sstream>

#include "settings/settings_store.h"

namespace trumbello {

LobbySettings ReadLobbySettings(const SettingsStore& store) {
    LobbySettings settings;
    const auto stored = [&](std::string_view key) {
        return store.Read("Grovane", "Internet", key);
    };
    // An empty stored text counts as missing and leaves the default in place.
    const auto read = [&](std::string_view key, std::string& value) {
        const std::string text = stored(key);
        if (!text.empty()) value = text;
    };
    read("LobbyServerPassword", settings.ServerPassword);
    read("LobbyChannelKey", settings.ChannelKey);
    read("BroadcasterNick", settings.BroadcasterNick);
    read("BroadcasterDomain", settings.BroadcasterDomain);
    const int number = ToNumber(stored("LobbyPort"));
    const auto port =
        number >= 1 && number <= 65535 ? static_cast<std::uint16_t>(number) : kPlainLobbyPort;
    // Set before the primary server is parsed, so that the default host also uses the stored port
    // when no readable primary is stored.
    settings.PrimaryServer.Port = port;
    if (const auto primary = ParseLobbyServer(stored("LobbyPrimaryServer"), port)) {
        settings.PrimaryServer = *primary;
    }
    std::string alternates = stored("LobbyAlternateServers");
    for (char& c : alternates) {
        if (c == ',') c = ' ';
    }
    std::istringstream words(alternates);
    // The limit counts servers accepted, not words read: an unreadable word takes no place, and a
    // later good one can still get in.
    for (std::string word;
         words >> word && settings.AlternateServers.size() < kMostAlternateServers;) {
        if (const auto alternate = ParseLobbyServer(word, port)) {
            settings.AlternateServers.push_back(*alternate);
        }
    }
    return settings;
}

void WriteLobbyServers(SettingsStore& store, const LobbySettings& settings) {
    store.Write("Grovane", "Internet", "LobbyPrimaryServer",
                LobbyServerText(settings.PrimaryServer));
    std::string alternates;
    for (const LobbyServer& alternate : settings.AlternateServers) {
        alternates += (alternates.empty() ? "" : " ") + LobbyServerText(alternate);
    }
    // Written even when empty, so that clearing the alternates replaces an older stored list.
    store.Write("Grovane", "Internet", "LobbyAlternateServers", alternates);
}

std::optional<LobbyServer> LobbyServerForAttempt(const LobbySettings& settings, int attempt) {
    if (attempt < kFirstAlternateAttempt) return settings.PrimaryServer;
    // Attempts 0 to 2 have returned above; attempt 4 gives index 1, the second alternate.
    const auto alternate = static_cast<std::size_t>(attempt - kFirstAlternateAttempt);
    if (alternate >= settings.AlternateServers.size()) return std::nullopt;
    return settings.AlternateServers[alternate];
}

}  // namespace trumbello
