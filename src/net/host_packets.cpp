#include "net/host_packets.h"

#include "engine/table.h"
#include "net/host_handlers.h"
#include "wire/packet_codec.h"

namespace trumbello {
namespace {

// The seat this very connection serves, when the trailer names this
// connection and either that seat or the seat the person's program still
// signs with: the host moves people between seats (at the start, into a free
// seat) and what they sent before they heard of it is theirs all the same.
// 0 for anything else.
int SenderSeat(GameState& state, int connection, const GamePacket& packet) {
    if (connection < 1 || packet.SenderConnection != connection) return 0;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        SeatInfo& info = state.Seats[seat];
        if (info.Connection != connection) continue;
        if (packet.SenderSeat == seat) info.SignedSeat = seat;
        return info.SignedSeat != 0 && packet.SenderSeat == info.SignedSeat ? seat : 0;
    }
    return 0;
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
    GameState& state = table.State;
    if (!state.Hosting) return;
    GamePacket packet;
    if (!ParsePacket(packetText, packet).Ok) return;
    if (packet.Magic != kPacketMagic || packet.Version != kPacketVersion) return;
    const int seat = SenderSeat(state, connection, packet);
    if (seat == 0) return;
    if (state.Seats[seat].Kind != kHuman) {
        // A newcomer not yet named may only name itself.
        if (packet.Command == "MYSTATUS") HandleJoinStatus(table, seat, connection, packet);
        return;
    }
    Dispatch(table, seat, packet);
}

}  // namespace trumbello
