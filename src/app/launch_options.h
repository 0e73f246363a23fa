#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "lobby/lobby_server.h"
#include "net/host_address.h"
#include "settings/game_speed.h"

namespace trumbello {

// What the command line asks of this run. The options only do what the menus
// do, at start-up, and last for this run only: nothing is stored.
struct LaunchOptions {
    bool Host = false;    // open host mode at start
    std::string Connect;  // join this table at start ("" none)
    std::optional<std::string> Nickname;
    std::optional<int> Port;           // the table port
    std::vector<std::string> Rules;    // "Name=Value" house rules of the games hosted
    bool AutoPlay = false;             // the computer plays the local seat; ends at game over
    int StartWhen = 0;                 // with Host: start once this many people joined
    std::optional<LobbyServer> Lobby;  // open the lobby on this server at start
    bool ChatFromInput = false;        // lines of the standard input are typed into the chat entry
    bool NoPortMapping = false;        // never ask the router to forward the table port
    std::optional<GameSpeed> Speed;    // the game speed of this run; Fast with AutoPlay by default
};

// The options, or the message that says what is wrong with them; help and
// version requests are answered with their texts and no options.
struct LaunchRequest {
    std::optional<LaunchOptions> Options;
    QString Message;
    bool Failed = false;
};

// Reads the program's arguments (the first is the program's name).
LaunchRequest ParseLaunchOptions(const QStringList& arguments);

}  // namespace trumbello
