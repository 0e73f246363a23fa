#pragma once

#include <string>
#include <vector>

#include "engine/clock.h"
#include "support/table_fixture.h"
#include "wire/game_packet.h"

namespace trumbello::testing_support {

class FakeClock : public Clock {
  public:
    double Seconds() const override { return now; }
    double now = 1000.0;
};

// One client as the host knows it, building its packets as a client does:
// its seat and connection index (from "TELLME") in the trailer.
struct Remote {
    int seat = 0;
    int connection = 0;
    std::string name;

    std::string Packet(const std::string& command, const std::string& text = {},
                       const std::vector<std::string>& slots = {}) const;
};

// A table the host has just opened: seat 1 is "host", nobody else sits yet,
// and no game has started.
struct HostFixture : TableFixture {
    HostFixture();

    // A client connects on `connection`, gets its seat from "TELLME", answers
    // with "MYSTATUS" and its join line.
    Remote Join(int connection, const std::string& nickname);
    // The client's address in its "MYSTATUS" and join line.
    static std::string AddressOf(int connection);
    // Hands `text` to the host as arriving on `connection`.
    void Arrive(int connection, const std::string& text);
    void Arrive(const Remote& remote, const std::string& text) { Arrive(remote.connection, text); }
    // The Start button with the people seated.
    void Start();

    // Packets sent to a connection since `mark` (an index into sink.sent).
    std::vector<GamePacket> PacketsSince(std::size_t mark, int connection) const;
    std::vector<std::string> CommandsSince(std::size_t mark, int connection) const;
    // The chat lines a connection received since `mark`.
    std::vector<std::string> ChatSince(std::size_t mark, int connection) const;
    std::size_t Mark() const { return sink.sent.size(); }

    FakeClock clock;
};

}  // namespace trumbello::testing_support
