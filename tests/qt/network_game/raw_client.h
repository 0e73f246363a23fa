#pragma once

#include <QTcpSocket>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "received_packets.h"
#include "wire/game_packet.h"
#include "wire/packet_stream.h"

namespace trumbello::testing_support {

// A client of a table written out in the test: it speaks the table packets
// over its own socket, records every packet the host sends, and sends only
// what a test tells it to, so the test sees exactly what reaches a person.
class RawClient {
  public:
    // `receiveBuffer`: the size of the system's receive buffer to ask for
    // (0: the system's own), small for a client that is to stop reading.
    explicit RawClient(int receiveBuffer = 0);

    // Connects from `from` (any loopback address) to 127.0.0.1:`port` and
    // waits for "TELLME"; false when none came.
    bool Connect(int port, const QHostAddress& from = QHostAddress::LocalHost);
    // Connects without waiting for anything.
    void Dial(int port, const QHostAddress& from = QHostAddress::LocalHost);
    // Reads nothing more from now on: what the host sends fills the system's
    // buffers, then waits at the host.
    void StopReading();
    // "MYSTATUS" with `nickname`, as a program answers its "TELLME".
    void Greet(const std::string& nickname);
    void Send(const std::string& command, const std::vector<std::string>& fields = {});
    // A packet in this client's own name (its seat and connection), to be
    // changed before it goes out as no honest program would send it.
    GamePacket Packet(const std::string& command) const;
    void Send(const GamePacket& packet);
    void SendBytes(const std::string& bytes);
    void Close() { socket_.abort(); }
    bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    // Waits up to `milliseconds` for a packet from index `from` on that
    // `matches`; its index, or nothing. `matches` sees each packet once, in
    // order, so it may count what it sees.
    std::optional<std::size_t> WaitFor(const PacketMatch& matches, std::size_t from,
                                       int milliseconds);
    // The same for the first packet with that command, or that chat line.
    std::optional<std::size_t> WaitForCommand(const std::string& command, std::size_t from,
                                              int milliseconds);
    std::optional<std::size_t> WaitForChat(const std::string& line, std::size_t from,
                                           int milliseconds);
    // Waits up to `milliseconds` for the host to close the connection.
    bool WaitForClose(int milliseconds);

    const std::vector<GamePacket>& Received() const { return received_; }
    // Every command received, in order, for a failure's message.
    std::string Commands() const;
    int Seat() const { return seat_; }

  private:
    void Read();

    int receiveBuffer_;
    QTcpSocket socket_;
    QMetaObject::Connection reading_;
    PacketStream stream_;
    std::vector<GamePacket> received_;
    int seat_ = 0;
    int connection_ = 0;
};

// A newcomer once the game runs, which the table as it stands ("STARTINFO"
// after "TELLME") shows: a spectator, not yet named. Before the start the
// host would make it a player: it leaves before naming itself and tries
// again. Null, with a failure, when no spectator seat came.
std::unique_ptr<RawClient> Spectator(int port, int receiveBuffer = 0);

}  // namespace trumbello::testing_support
