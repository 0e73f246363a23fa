#pragma once

#include <QTcpServer>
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

// A go-between on 127.0.0.1 for one copy of the program and its host: the
// copy connects to the relay's port, and the relay passes every packet on
// both ways while it records what the host sends. Told to cut at a packet, it
// hands that packet on and then drops both connections at once, so that the
// host loses the person exactly there, as if the cable were pulled. When
// either side goes away the relay closes the other.
class Relay {
  public:
    using Match = PacketMatch;

    explicit Relay(int hostPort, Match cutAfter = {});

    int Port() const { return server_.serverPort(); }
    QString Address() const { return QString("127.0.0.1:%1").arg(Port()); }

    // Waits up to `milliseconds` for a packet from the host, from index
    // `from` on, that `matches`; its index, or nothing.
    std::optional<std::size_t> WaitFor(const Match& matches, std::size_t from, int milliseconds);
    std::optional<std::size_t> WaitForChat(const std::string& line, std::size_t from,
                                           int milliseconds);
    // The index of the packet after which the relay cut the connections.
    std::optional<std::size_t> CutAt() const { return cutAt_; }
    const std::vector<GamePacket>& Received() const { return received_; }
    // What the copy sent the host, in order.
    const std::vector<GamePacket>& Sent() const { return sent_; }
    // Every command received, in order, for a failure's message.
    std::string Commands() const;

  private:
    void Accept();
    void FromHost();
    void FromCopy();
    void Cut();

    QTcpServer server_;
    QTcpSocket* copy_ = nullptr;  // owned by server_
    QTcpSocket host_;
    PacketStream fromHost_;
    PacketStream fromCopy_;
    int hostPort_;
    Match cutAfter_;
    std::vector<GamePacket> received_;
    std::vector<GamePacket> sent_;
    std::optional<std::size_t> cutAt_;
    QObject receiver_;  // last: its end disconnects the handlers before the sockets go
};

}  // namespace trumbello::testing_support
