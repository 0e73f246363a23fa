#include "engine/packets.h"

#include <charconv>
#include <iterator>

#include "engine/table.h"
#include "wire/packet_codec.h"

namespace trumbello {

void StartPacket(Table& table, std::string_view command) {
    ResetPacket(table.Packet, table.State.MySeat, table.State.MyConnection);
    ClearParams(table.Packet);
    table.Packet.Command = std::string(command);
}

void SetSlot(Table& table, int slot, std::string text) {
    table.Packet.Params[static_cast<std::size_t>(slot)] = std::move(text);
}

void SetSlot(Table& table, int slot, int number) {
    SetSlot(table, slot, std::to_string(number));
}

void BroadcastToHumans(Table& table) {
    std::string wire;  // serialised once, and only when somebody receives it
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = table.State.Seats[seat];
        if (info.Kind != kHuman || info.Connection <= 0) continue;
        if (wire.empty()) wire = SerializePacket(table.Packet);
        table.Sink.SendToConnection(info.Connection, wire);
    }
}

void SendToHumanSeat(Table& table, int seat) {
    const SeatInfo& info = table.State.Seats[seat];
    if (info.Kind == kHuman && info.Connection > 0) SendToConnection(table, info.Connection);
}

void SendToConnection(Table& table, int connection) {
    table.Sink.SendToConnection(connection, SerializePacket(table.Packet));
}

void SendToHost(Table& table) {
    table.Sink.SendToHost(SerializePacket(table.Packet));
}

}  // namespace trumbello
