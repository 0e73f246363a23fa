#pragma once

#include <functional>
#include <string>

namespace trumbello {

struct GameState;

// What the lobby needs of the player's table: its state (hosting, at a table,
// who sits where), the address others join it on, and the menu commands of
// network play. The program wires these to its table session.
struct LobbyTable {
    const GameState* State = nullptr;
    std::function<std::string()> Nickname;
    // "IP" on the usual table port, "IP:PORT" on any other (an IPv6 address
    // in brackets); worked out when the table opens, not at each call.
    std::function<std::string()> ListedAddress;
    // Whether others can reach the hosted table; one they cannot is not listed.
    std::function<bool()> Listening;
    std::function<void()> Host;
    std::function<void()> ExitHost;
    std::function<void(const std::string& address)> Join;
};

}  // namespace trumbello
