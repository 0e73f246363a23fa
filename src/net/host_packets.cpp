#include "net/host_packets.h"

#include "engine/table.h"
#include "net/host_handlers.h"
#include "wire/packet_codec.h"

namespace trumbello {
namespace {

// The trailer names a seat 2..20 that this very connection serves.
bool SentBySeatOf(const GameState& state, int connection, const GamePacket& packet) {
    const int seat = packet.SenderSeat;
    if (seat < 2 || seat > kMaxSeats || connection < 1) return false;
    return state.Seats[seat].Connection == connection && packet.SenderConnection == connection;
}

void Dispatch(Table& table, int seat, const GamePacket& packet) {
    const std::string& command = packet.Command;
    if (command == "MYBID" || command == "MYPASS" || command == "MYMOVE") {
        HandleDecision(table, seat, packet);
    } else if (command == "PCHAT") {
        HandleTableChat(table, seat, packet);
    } else if (command == "SREQ") {
        HandleSoundRequest(table, seat, packet);
    } else if (command == "REQUEST") {
        HandleWatchRequest(table, seat, packet);
    } else if (command == "PREP") {
        HandlePingReply(table, seat);
    }
}

}  // namespace

void HandleHostPacket(Table& table, int connection, std::string_view packetText) {
    const GameState& state = table.State;
    if (!state.Hosting) return;
    GamePacket packet;
    if (!ParsePacket(packetText, packet).Ok) return;
    if (packet.Magic != kPacketMagic || packet.Version != kPacketVersion) return;
    if (!SentBySeatOf(state, connection, packet)) return;
    const int seat = packet.SenderSeat;
    if (state.Seats[seat].Kind != kHuman) {
        // A newcomer not yet named may only name itself.
        if (packet.Command == "MYSTATUS") HandleJoinStatus(table, seat, connection, packet);
        return;
    }
    Dispatch(table, seat, packet);
}

}  // namespace trumbello
