#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

inline constexpr std::uint16_t kPlainLobbyPort = 6667;
inline constexpr std::uint16_t kSecureLobbyPort = 6697;

// One server of the lobby's list: where it listens, and whether the
// connection to it is encrypted (TLS, the certificate checked) or plain.
struct LobbyServer {
    std::string Host;
    std::uint16_t Port = kPlainLobbyPort;
    bool Secure = false;

    bool operator==(const LobbyServer&) const = default;
};

// Reads a server as the settings, the server box and the command line write
// it: "HOST[:PORT]" or "irc://HOST[:PORT]" is plain, on `plainPort` when no
// port is given; "ircs://HOST[:PORT]" is secure, on 6697 when no port is
// given. The scheme may be in any case; an IPv6 address goes in brackets.
// Anything else (an empty host, a bad port, a path) gives nothing.
std::optional<LobbyServer> ParseLobbyServer(std::string_view text, std::uint16_t plainPort);

// "HOST:PORT" ("[IPv6]:PORT"), as the status line and the messages name it.
std::string LobbyServerName(const LobbyServer& server);
// The form `ParseLobbyServer` reads back: the name, after "ircs://" when secure.
std::string LobbyServerText(const LobbyServer& server);

}  // namespace trumbello
