/*
 * Logs in to an IRC server and gathers all it sends into one growing text. The login lines go out
 * at once, but the join waits until the server has finished its greeting.
 */
#include "room_watcher.h"

#include <string>

#include "lobby/lobby_protocol.h"
#include "lobby/lobby_settings.h"

namespace trumbello::testing_support {

RoomWatcher::RoomWatcher(quint16 port) {
    QObject::connect(&socket_, &QIODevice::readyRead, [this] { Read(); });
    socket_.connectToHost(QHostAddress::LocalHost, port);
    const LobbySettings lobby;
    // The socket may still be connecting here; Qt holds written lines back and sends them in order
    // once it is connected.
    Send("PASS " + QString::fromStdString(lobby.ServerPassword));
    Send("NICK watcher");
    Send("USER watcher 0 * :watcher");
    join_ = "JOIN " + QString::fromStdString(std::string(kMainChannel)) + " " +
            QString::fromStdString(lobby.ChannelKey);
}

void RoomWatcher::Send(const QString& line) {
    socket_.write((line + "\r\n").toUtf8());
}

void RoomWatcher::Read() {
    text_ += QString::fromUtf8(socket_.readAll());
    // 376 ends the message of the day and 422 says there is none. Searching the whole text finds a
    // number split between two reads, and the flag keeps the join from being repeated.
    if (!joined_ && (text_.contains(" 376 ") || text_.contains(" 422 "))) {
        joined_ = true;
        Send(join_);
    }
}

}  // namespace trumbello::testing_support
