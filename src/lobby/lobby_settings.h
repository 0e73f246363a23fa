#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trumbello {

class SettingsStore;

// Where the lobby is and how it is entered, stored under "Grovane"/"Internet":
// "LobbyPrimaryServer" (this machine when nothing is stored),
// "LobbyAlternateServers" (up to three, separated by blanks or commas),
// "LobbyPort", "LobbyServerPassword", "LobbyChannelKey", "BroadcasterNick" and
// "BroadcasterDomain". The password and key are sent to the server only.
struct LobbySettings {
    std::string PrimaryServer = "127.0.0.1";
    std::vector<std::string> AlternateServers;
    std::uint16_t Port = 6667;
    std::string ServerPassword = "letmedealz";
    std::string ChannelKey = "QZX4821";
    std::string BroadcasterNick;
    std::string BroadcasterDomain;
};

// The stored values; a missing value, or a port that is no number 1..65535,
// leaves its default.
LobbySettings ReadLobbySettings(const SettingsStore& store);

// The server to try at attempt 0..5: the main server three times, then each
// alternate once; empty when that alternate is not set.
std::string LobbyServerForAttempt(const LobbySettings& settings, int attempt);

}  // namespace trumbello
