/*
 * Plays the clients' side of a hosted table without a network. Join goes through the greeting a
 * real client has with the host, Arrive feeds packet text to the host's handler, and the reading
 * methods decode what the host sent to one connection after a given mark. People must join before
 * Start, which seats them in join order.
 */
#include "host_fixture.h"

#include <gtest/gtest.h>

#include "engine/game_start.h"
#include "engine/select_players.h"
#include "net/host_connections.h"
#include "net/host_packets.h"
#include "net/host_who.h"
#include "wire/packet_codec.h"

namespace trumbello::testing_support {

// Entry i of the slots goes to Params[i] without a bounds check, so there must not be more slots
// than the packet has. {"", "5", "20"} leaves Params[0] empty and puts 5 in Params[1].
std::string Remote::Packet(const std::string& command, const std::string& text,
                           const std::vector<std::string>& slots) const {
    GamePacket packet;
    ResetPacket(packet, seat, connection);
    packet.Command = command;
    packet.Text = text;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) packet.Params[slot] = slots[slot];
    return SerializePacket(packet);
}

HostFixture::HostFixture() {
    for (int seat = 2; seat <= kMaxSeats; ++seat) state.Seats[seat] = SeatInfo{};
    state.MySeat = 1;
    state.MyConnection = 1;
    StartWhoList(state, "host");
    // The table keeps a pointer to this fixture's own clock, so the fixture must stay alive and in
    // place while the table is used.
    table.Time = &clock;
}

std::string HostFixture::AddressOf(int connection) {
    return "10.0.0." + std::to_string(connection);
}

Remote HostFixture::Join(int connection, const std::string& nickname) {
    const std::size_t mark = Mark();
    AcceptConnection(table, connection, AddressOf(connection));
    const std::vector<GamePacket> greeting = PacketsSince(mark, connection);
    Remote remote{.seat = 0, .connection = connection, .name = nickname};
    // The seat stays 0 when the host turns the connection away, and the failure is recorded here
    // because the caller goes on with that Remote.
    if (greeting.empty() || greeting.front().Command != "TELLME") {
        ADD_FAILURE() << "no TELLME on connection " << connection;
        return remote;
    }
    remote.connection = std::stoi(greeting.front().Params[0]);
    remote.seat = std::stoi(greeting.front().Params[1]);
    const std::string address = AddressOf(connection);
    // The status carries at most eight characters of the nickname, while the join line below has
    // it in full.
    Arrive(remote, remote.Packet("MYSTATUS", "",
                                 {address, nickname.substr(0, 8), std::to_string(connection)}));
    Arrive(remote, remote.Packet("PCHAT", "*** " + nickname + " (" + address +
                                              ") has joined the game with version 1.0c"));
    // Read back from the seat, so that the Remote carries the name the host settled on.
    remote.name = state.Seats[remote.seat].Name;
    return remote;
}

void HostFixture::Arrive(int connection, const std::string& text) {
    HandleHostPacket(table, connection, text);
}

// The people who joined keep their seats: the host picks them in join order.
void HostFixture::Start() {
    // Must be set before StartGame, which needs the host's selection of players.
    prompts.selection = JoinOrderChoice(state);
    ASSERT_TRUE(StartGame(table, "host"));
}

std::vector<GamePacket> HostFixture::PacketsSince(std::size_t mark, int connection) const {
    std::vector<GamePacket> packets;
    for (std::size_t i = mark; i < sink.sent.size(); ++i) {
        if (sink.sent[i].first != connection) continue;
        GamePacket packet;
        // Packets that do not parse are left out, so a count taken from this list covers readable
        // packets only.
        if (ParsePacket(sink.sent[i].second, packet).Ok) packets.push_back(packet);
    }
    return packets;
}

std::vector<std::string> HostFixture::ChatSince(std::size_t mark, int connection) const {
    std::vector<std::string> lines;
    for (const GamePacket& packet : PacketsSince(mark, connection)) {
        if (packet.Command == "PCHAT") lines.push_back(packet.Text);
    }
    return lines;
}

std::vector<std::string> HostFixture::CommandsSince(std::size_t mark, int connection) const {
    std::vector<std::string> commands;
    for (const GamePacket& packet : PacketsSince(mark, connection))
        commands.push_back(packet.Command);
    return commands;
}

}  // namespace trumbello::testing_support
