#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <array>
#include <memory>
#include <string_view>

#include "wire/packet_stream.h"

class QTcpSocket;

namespace trumbello {

// The host's sockets: the listener (socket 0) on the table port and the
// client sockets 1..kHostSockets, each with its own packet reassembly. A new
// connection takes the lowest index whose socket is closed; when all twenty
// carry a client, a further one is closed at once. The sockets know nothing
// of the game: they report connections, whole packets and departures.
//
// A connection the host closes itself (`Close`) is not reported as a
// departure; one the peer closes, or whose buffer overflows, is.
class HostSockets : public QObject {
    Q_OBJECT

  public:
    static constexpr int kHostSockets = 20;
    enum class ListenResult { Listening, NotPermitted, Failed };

    explicit HostSockets(QHostAddress listenAddress, QObject* parent = nullptr);

    ListenResult Listen(quint16 port);
    bool Listening() const { return listener_.isListening(); }
    quint16 Port() const { return listener_.serverPort(); }

    // Sends on a connected socket. A socket that is closing, closed or in
    // error is closed and nothing is sent; index 0 and unknown indexes are
    // never sent on.
    void Send(int connection, std::string_view text);
    // Writes out what waits to be sent, then closes the connection.
    void Close(int connection);
    // Closes the listener and every connection (each flushed first).
    void CloseAll();
    // The socket is connected to a client.
    bool Connected(int connection) const;
    // The highest index created so far.
    int SocketCount() const { return socketCount_; }

  signals:
    void ConnectionAccepted(int connection);
    void PacketArrived(int connection, const QByteArray& packet);
    void ConnectionLost(int connection);

  private:
    struct Slot {
        QTcpSocket* Socket = nullptr;
        std::unique_ptr<PacketStream> Stream;
        bool ClosedByHost = false;
    };

    void Accept();
    int FreeIndex();
    void Read(int connection);
    void Lost(int connection);
    Slot* At(int connection);
    const Slot* At(int connection) const;

    QHostAddress listenAddress_;
    QTcpServer listener_;
    std::array<Slot, kHostSockets + 1> slots_;  // element 0 is the listener's
    int socketCount_ = 0;
};

}  // namespace trumbello
