#pragma once

#include <QTcpSocket>

#include <cstddef>
#include <functional>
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
    RawClient();

    // Connects to 127.0.0.1:`port` and waits for "TELLME"; false when none came.
    bool Connect(int port);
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

    QTcpSocket socket_;
    PacketStream stream_;
    std::vector<GamePacket> received_;
    int seat_ = 0;
    int connection_ = 0;
};

}  // namespace trumbello::testing_support
