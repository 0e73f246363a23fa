#include "net/client_packets.h"

#include <array>

#include "engine/table.h"
#include "net/client_connection.h"
#include "net/client_handlers.h"
#include "wire/packet_codec.h"

namespace trumbello {
namespace {

using ClientHandler = bool (*)(Table&, const GamePacket&);

// The client states a host command can come in, as a set of bits.
enum AcceptedIn : unsigned {
    kConnected = 1U << static_cast<unsigned>(ClientState::Connected),
    kSeated = 1U << static_cast<unsigned>(ClientState::Seated),
    kWatching = 1U << static_cast<unsigned>(ClientState::Watching),
    kAtTable = kSeated | kWatching,
};

struct CommandHandler {
    std::string_view Command;
    ClientHandler Handle;
    unsigned States;
};

template <typename Message, bool (*Handle)(Table&, const Message&)>
bool Decoded(Table& table, const GamePacket& packet) {
    const auto message = protocol::Decode<Message>(packet);
    return message && Handle(table, *message);
}

template <typename Message, bool (*Handle)(Table&, const Message&)>
constexpr CommandHandler Entry(unsigned states) {
    return {Message::kCommand, &Decoded<Message, Handle>, states};
}

using namespace protocol;

// Before the greeting the host sends nothing but a notice (a refusal); the
// greeting seats the client once, and from then on every table command
// comes. A player's own hand and the cards it received go to a player seat
// only, a watched hand and the call to a free seat to a spectator only.
constexpr std::array<CommandHandler, 26> kHandlers{{
    Entry<TellMe, HandleTellMe>(kConnected),
    Entry<Notice, OnNotice>(kConnected | kAtTable),
    Entry<ChatLine, OnChatLine>(kAtTable),
    Entry<Sound, OnSound>(kAtTable),
    Entry<Ping, OnPing>(kAtTable),
    Entry<WhoList, OnWhoList>(kAtTable),
    Entry<WatchOn, OnWatchOn>(kAtTable),
    Entry<WatchOff, OnWatchOff>(kAtTable),
    Entry<PlayerKinds, OnSeatKinds>(kAtTable),
    Entry<SeatNames, OnNames>(kAtTable),
    Entry<StartInfo, OnStartInfo>(kAtTable),
    Entry<YouAre, OnYouAre>(kAtTable),
    Entry<YouJoin, OnYouJoin>(kWatching),
    Entry<History, OnHistory>(kAtTable),
    Entry<ScoreUpdate, OnScoreUpdate>(kAtTable),
    Entry<HandSummary, OnHandSummary>(kAtTable),
    Entry<Winner, OnWinner>(kAtTable),
    Entry<ResetHand, OnResetHand>(kAtTable),
    Entry<OwnHand, OnOwnHand>(kSeated),
    Entry<WatchedHand, OnWatchedHand>(kWatching),
    Entry<BidLabels, OnBidLabels>(kAtTable),
    Entry<BidInfo, OnBid>(kAtTable),
    Entry<ReceivedCards, OnReceivedCards>(kSeated),
    Entry<Turn, OnTurn>(kAtTable),
    Entry<Move, OnMove>(kAtTable),
    Entry<TrickResult, OnTrickResult>(kAtTable),
}};

// The greeting is known by its first six letters.
const CommandHandler* HandlerFor(std::string_view command) {
    if (command.starts_with(TellMe::kCommand)) return &kHandlers[0];
    for (const CommandHandler& entry : kHandlers) {
        if (entry.Command == command) return &entry;
    }
    return nullptr;
}

bool AcceptedNow(const CommandHandler& entry, ClientState state) {
    return (entry.States & (1U << static_cast<unsigned>(state))) != 0;
}

}  // namespace

bool HandleClientPacket(Table& table, std::string_view packetText) {
    if (!IsClientAtTable(table.State)) return false;
    GamePacket packet;
    if (!ParsePacket(packetText, packet).Ok) return false;
    if (packet.Magic != kPacketMagic || packet.Version != kPacketVersion) return false;
    const CommandHandler* entry = HandlerFor(packet.Command);
    return entry != nullptr && AcceptedNow(*entry, table.State.Client.Phase) &&
           entry->Handle(table, packet);
}

}  // namespace trumbello
