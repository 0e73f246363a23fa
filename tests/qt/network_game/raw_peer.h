#pragma once

#include <QTcpSocket>

#include <optional>
#include <string>
#include <string_view>

#include "wire/game_packet.h"
#include "wire/packet_stream.h"

namespace trumbello {

// A peer that speaks the table's packets by hand, so a test can send what no
// honest copy of the program would.
class RawPeer {
  public:
    explicit RawPeer(int port);

    // Joins through the handshake: waits for "TELLME", answers "MYSTATUS".
    // False when the host did not let it in.
    bool Join(const std::string& nickname);
    int Seat() const { return seat_; }
    int Connection() const { return connection_; }

    // A packet sent in this peer's own name (its seat and connection).
    GamePacket Packet(std::string_view command) const;
    void Send(const GamePacket& packet);
    void SendBytes(const std::string& bytes);

    // The next packet with this command, within `milliseconds`.
    std::optional<GamePacket> Next(std::string_view command, int milliseconds = 10000);
    // The host closed the connection within `milliseconds`.
    bool Closed(int milliseconds = 10000);

  private:
    QTcpSocket socket_;
    PacketStream stream_;
    int seat_ = 0;
    int connection_ = 0;
};

}  // namespace trumbello
