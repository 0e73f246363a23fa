/*
 * Turns a server address typed or stored as text into a LobbyServer and back again. The scheme is
 * cut off first because it decides which default port ParseHostAddress gets for the rest.
 */
#include "lobby/lobby_server.h"

#include <algorithm>

#include "net/host_address.h"
#include "settings/text_case.h"

namespace trumbello {
namespace {

constexpr std::string_view kPlainScheme = "irc://";
constexpr std::string_view kSecureScheme = "ircs://";

// Only `text` is lowered, so `scheme` must be given in lower case.
bool StartsWith(std::string_view text, std::string_view scheme) {
    return AsciiLower(text.substr(0, scheme.size())) == scheme;
}

}  // namespace

std::optional<LobbyServer> ParseLobbyServer(std::string_view text, std::uint16_t plainPort) {
    const auto first = text.find_first_not_of(" \t");
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    bool secure = false;
    if (StartsWith(text, kSecureScheme)) {
        secure = true;
        text.remove_prefix(kSecureScheme.size());
    } else if (StartsWith(text, kPlainScheme)) {
        text.remove_prefix(kPlainScheme.size());
    }
    if (text.ends_with('/')) text.remove_suffix(1);
    if (text.find_first_of("/?#@") != std::string_view::npos) return std::nullopt;
    const auto address = ParseHostAddress(text, secure ? kSecureLobbyPort : plainPort);
    if (!address || address->Host.find_first_of(" \t[]") != std::string::npos) return std::nullopt;
    return LobbyServer{address->Host, address->Port, secure};
}

std::string LobbyServerName(const LobbyServer& server) {
    const bool v6 = server.Host.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + server.Host + "]" : server.Host;
    return host + ":" + std::to_string(server.Port);
}

// The port is always written out, so reading the text back does not depend on the `plainPort`
// passed then.
std::string LobbyServerText(const LobbyServer& server) {
    return (server.Secure ? std::string(kSecureScheme) : std::string()) + LobbyServerName(server);
}

}  // namespace trumbello
