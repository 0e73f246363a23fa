#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/lobby_server.h"

namespace trumbello {

class SettingsStore;

// Where the lobby is and how it is entered, stored under "Grovane"/"Internet":
// "LobbyPrimaryServer" (this machine when nothing is stored),
// "LobbyAlternateServers" (up to three, separated by blanks or commas),
// "LobbyPort" (of the plain servers stored without a port), "LobbyServerPassword",
// "LobbyChannelKey", "BroadcasterNick" and "BroadcasterDomain". Each server
// is written as `ParseLobbyServer` reads it, "ircs://" marking a secure one.
// The password and key are sent to the server only.
struct LobbySettings {
    LobbyServer PrimaryServer{"127.0.0.1", kPlainLobbyPort, false};
    std::vector<LobbyServer> AlternateServers;
    std::string ServerPassword = "letmedealz";
    std::string ChannelKey = "QZX4821";
    std::string BroadcasterNick;
    std::string BroadcasterDomain;
};

inline constexpr std::size_t kMostAlternateServers = 3;

// The stored values; a missing value, a server that cannot be read, or a
// port that is no number 1..65535, leaves its default (an alternate that
// cannot be read is left out).
LobbySettings ReadLobbySettings(const SettingsStore& store);
// Stores the four servers, as the server box sets them.
void WriteLobbyServers(SettingsStore& store, const LobbySettings& settings);

// The server to try at attempt 0..5: the main server three times, then each
// alternate once; nothing when that alternate is not set.
std::optional<LobbyServer> LobbyServerForAttempt(const LobbySettings& settings, int attempt);
// The attempt that tries the first alternate.
inline constexpr int kFirstAlternateAttempt = 3;

}  // namespace trumbello
