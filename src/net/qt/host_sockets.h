#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <array>
#include <functional>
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
// departure; one the peer closes, or whose buffer overflows, is. A connection
// whose unsent bytes would pass the send cap (its program stopped reading) is
// closed at once and reported after the work that sent to it.
//
// Every report is handed to a runner (the table's one-at-a-time work) that
// may keep it waiting: while a read waits, the socket's bytes wait in the
// socket, whose buffer is bounded, and a further read of it is not queued.
class HostSockets : public QObject {
    Q_OBJECT

  public:
    static constexpr int kHostSockets = 20;
    enum class ListenResult { Listening, NotPermitted, Failed };
    using Runner = std::function<void(std::function<void()>)>;

    // Without a runner every report is made at once.
    explicit HostSockets(QHostAddress listenAddress, Runner run = {}, QObject* parent = nullptr);

    ListenResult Listen(quint16 port);
    bool Listening() const { return listener_.isListening(); }
    quint16 Port() const { return listener_.serverPort(); }

    // Sends on a connected socket. A socket that is closing, closed or in
    // error is closed and nothing is sent; index 0 and unknown indexes are
    // never sent on. Past the send cap the connection is dropped instead
    // (`SendCapPassed`).
    void Send(int connection, std::string_view text);
    // Writes out what waits to be sent, then closes the connection.
    void Close(int connection);
    // Closes the listener and every connection (each flushed first).
    void CloseAll();
    // The socket is connected to a client.
    bool Connected(int connection) const;
    // The address the client connects from, an IPv4 one in its dotted form
    // also when it came through an IPv6 listener; empty for no client.
    QString PeerAddress(int connection) const;
    // The highest index created so far.
    int SocketCount() const { return socketCount_; }

  signals:
    void ConnectionAccepted(int connection);
    void PacketArrived(int connection, const QByteArray& packet);
    void ConnectionLost(int connection);
    // The connection was dropped because what waited to be sent to it passed
    // the send cap; reported instead of `ConnectionLost`.
    void SendCapPassed(int connection);

  private:
    struct Slot {
        QTcpSocket* Socket = nullptr;
        std::unique_ptr<PacketStream> Stream;
        bool ClosedByHost = false;
        bool ReadWaiting = false;
        int Generation = 0;  // counts the sockets the slot has held
    };

    void Hand(std::function<void()> work);
    void Accept();
    int FreeIndex();
    void QueueRead(int connection);
    void Read(int connection);
    void Lost(int connection, int generation);
    void DropUnread(int connection);
    Slot* At(int connection);
    const Slot* At(int connection) const;

    QHostAddress listenAddress_;
    Runner run_;
    bool acceptWaiting_ = false;
    QTcpServer listener_;
    std::array<Slot, kHostSockets + 1> slots_;  // element 0 is the listener's
    int socketCount_ = 0;
};

}  // namespace trumbello
