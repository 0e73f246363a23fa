#include "net/host_packets.h"

#include "engine/table.h"
#include "net/host_handlers.h"
#include "wire/packet_codec.h"

namespace trumbello {
namespace {

// The seat this very connection holds, when the trailer names this
// connection; 0 for anything else.
int HeldSeat(const GameState& state, int connection, const GamePacket& packet) {
    if (connection < 1 || packet.SenderConnection != connection) return 0;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (state.Seats[seat].Connection == connection) return seat;
    }
    return 0;
}

// Whether the packet is signed as the holder of `seat` signs: with that seat,
// or with the seat its program signed with before the host moved it (at the
// start, into a free seat); what it sent before it heard of the move is its
// own all the same.
bool SignedByHolder(const SeatInfo& info, int seat, const GamePacket& packet) {
    return packet.SenderSeat == seat ||
           (info.SignedSeat != 0 && packet.SenderSeat == info.SignedSeat);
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
    const int seat = HeldSeat(state, connection, packet);
    if (seat == 0 || !SignedByHolder(state.Seats[seat], seat, packet)) return;
    state.Seats[seat].SignedSeat = packet.SenderSeat;
    if (!IsHuman(state.Seats[seat])) {
        // A newcomer not yet named may only name itself.
        if (packet.Command == "MYSTATUS") HandleJoinStatus(table, seat, connection, packet);
        return;
    }
    Dispatch(table, seat, packet);
}

}  // namespace trumbello
