/*
 * Signs game packets with the sender's seat and connection, serialises them and hands the text to
 * the table's sink. SeatHears and AnyoneHears let a caller skip building a packet nobody gets; the
 * send functions do not ask the sink whether it discards. Searches for listeners start at seat 2.
 */
#include "engine/packets.h"

#include "engine/table.h"
#include "wire/packet_codec.h"

namespace trumbello {

bool IsConnectedHuman(const GameState& state, int seat) {
    const SeatInfo& info = state.Seats[static_cast<std::size_t>(seat)];
    return info.Connection > 0 && IsHuman(info);
}

bool SeatHears(const Table& table, int seat) {
    return !table.Sink.Discards() && IsConnectedHuman(table.State, seat);
}

bool AnyoneHears(const Table& table) {
    if (table.Sink.Discards()) return false;
    // Most tables have no connection at all: one pass without branches says so.
    const GameState& state = table.State;
    bool connected = false;
    for (int seat = 2; seat <= kMaxSeats; ++seat) connected |= state.Seats[seat].Connection > 0;
    if (!connected) return false;
    // A connection alone is not enough: the seat must also be human.
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (IsConnectedHuman(state, seat)) return true;
    }
    return false;
}

namespace {

// Takes the packet by value, so signing leaves the caller's packet untouched.
std::string SignedWire(const Table& table, GamePacket packet) {
    packet.SenderSeat = table.State.MySeat;
    packet.SenderConnection = table.State.MyConnection;
    return SerializePacket(packet);
}

}  // namespace

void BroadcastToHumans(Table& table, const GamePacket& packet) {
    std::string wire;  // serialised once, and only when somebody receives it
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (!IsConnectedHuman(table.State, seat)) continue;
        // The signature names the sender, not the receiver, so one text serves every seat.
        if (wire.empty()) wire = SignedWire(table, packet);
        table.Sink.SendToConnection(table.State.Seats[seat].Connection, wire);
    }
}

void SendToHumanSeat(Table& table, int seat, const GamePacket& packet) {
    if (IsConnectedHuman(table.State, seat))
        SendToConnection(table, table.State.Seats[seat].Connection, packet);
}

void SendToConnection(Table& table, int connection, const GamePacket& packet) {
    table.Sink.SendToConnection(connection, SignedWire(table, packet));
}

void SendToHost(Table& table, const GamePacket& packet) {
    table.Sink.SendToHost(SignedWire(table, packet));
}

}  // namespace trumbello
