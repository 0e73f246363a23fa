/*
 * Speaks to the host with blocking socket calls, so it needs no running event loop. Join must
 * succeed before Packet carries the seat and connection the host assigned. Packets are consumed as
 * they are looked for, not recorded, so the order in which a test asks for them matters.
 */
#include "qt/network_game/raw_peer.h"

#include <QDeadlineTimer>

#include "wire/packet_codec.h"

namespace trumbello {

RawPeer::RawPeer(int port) {
    socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    // A failed connection is not reported here; it shows when Join gets no "TELLME".
    socket_.waitForConnected(5000);
}

bool RawPeer::Join(const std::string& nickname) {
    const std::optional<GamePacket> tellMe = Next("TELLME");
    if (!tellMe) return false;
    // std::stoi throws on an empty string, so an empty field is read as 0.
    connection_ = tellMe->Params[0].empty() ? 0 : std::stoi(tellMe->Params[0]);
    seat_ = tellMe->Params[1].empty() ? 0 : std::stoi(tellMe->Params[1]);
    GamePacket status = Packet("MYSTATUS");
    status.Params[0] = "127.0.0.1";
    status.Params[1] = nickname;
    Send(status);
    return true;
}

GamePacket RawPeer::Packet(std::string_view command) const {
    GamePacket packet;
    ResetPacket(packet, seat_, connection_);
    packet.Command = std::string(command);
    return packet;
}

void RawPeer::Send(const GamePacket& packet) {
    SendBytes(SerializePacket(packet));
}

void RawPeer::SendBytes(const std::string& bytes) {
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket_.flush();
}

std::optional<GamePacket> RawPeer::Next(std::string_view command, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        // Packets with another command are dropped on the way and a later call won't find them.
        // Those behind the match stay in the stream for the next call. The stream is emptied
        // before the deadline is checked, so even a wait of 0 finds a packet already taken in.
        while (const std::optional<std::string> text = stream_.Next()) {
            GamePacket packet;
            if (ParsePacket(*text, packet).Ok && packet.Command == command) return packet;
        }
        if (deadline.hasExpired()) return std::nullopt;
        // waitForReadyRead waits for new data and would overlook bytes already buffered, so those
        // are checked for first. It returns false on a timeout and on a closed connection alike,
        // and either ends the search.
        if (socket_.bytesAvailable() == 0 &&
            !socket_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return std::nullopt;
        }
        const QByteArray bytes = socket_.readAll();
        stream_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

bool RawPeer::Closed(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (socket_.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        // What arrives meanwhile is thrown away, not given to the stream, so Next cannot find it
        // afterwards.
        socket_.readAll();
    }
    return socket_.state() != QAbstractSocket::ConnectedState;
}

}  // namespace trumbello
