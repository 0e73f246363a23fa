#include "net/host_packets.h"

#include <array>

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

using HostHandler = void (*)(Table&, int seat, const GamePacket&);

struct CommandHandler {
    std::string_view Command;
    HostHandler Handle;
};

// A decision goes to its handler decoded or not; anything else only decoded.
template <typename Message>
void Decision(Table& table, int seat, const GamePacket& packet) {
    HandleDecision(table, seat, protocol::Decode<Message>(packet));
}

template <typename Message, void (*Handle)(Table&, int, const Message&)>
void Decoded(Table& table, int seat, const GamePacket& packet) {
    if (const auto message = protocol::Decode<Message>(packet)) Handle(table, seat, *message);
}

template <typename Message, void (*Handle)(Table&, int, const Message&)>
constexpr CommandHandler Entry() {
    return {Message::kCommand, &Decoded<Message, Handle>};
}

template <typename Message>
constexpr CommandHandler DecisionEntry() {
    return {Message::kCommand, &Decision<Message>};
}

constexpr std::array<CommandHandler, 7> kHandlers{{
    DecisionEntry<protocol::MyBid>(),
    DecisionEntry<protocol::MyPass>(),
    DecisionEntry<protocol::MyMove>(),
    Entry<protocol::ChatLine, HandleTableChat>(),
    Entry<protocol::SoundRequest, HandleSoundRequest>(),
    Entry<protocol::WatchRequest, HandleWatchRequest>(),
    Entry<protocol::PingReply, HandlePingReply>(),
}};

void Dispatch(Table& table, int seat, const GamePacket& packet) {
    for (const CommandHandler& entry : kHandlers) {
        if (entry.Command == packet.Command) entry.Handle(table, seat, packet);
    }
}

// A newcomer not yet named may only name itself.
void NameNewcomer(Table& table, int seat, int connection, const GamePacket& packet) {
    if (const auto status = protocol::Decode<protocol::MyStatus>(packet))
        HandleJoinStatus(table, seat, connection, *status);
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
        NameNewcomer(table, seat, connection, packet);
        return;
    }
    Dispatch(table, seat, packet);
}

}  // namespace trumbello
