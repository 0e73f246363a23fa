#include "net/client_packets.h"

#include <array>

#include "engine/table.h"
#include "net/client_connection.h"
#include "net/client_handlers.h"
#include "wire/packet_codec.h"

namespace trumbello {
namespace {

using ClientHandler = bool (*)(Table&, const GamePacket&);

struct CommandHandler {
    std::string_view Command;
    ClientHandler Handle;
};

template <typename Message, bool (*Handle)(Table&, const Message&)>
bool Decoded(Table& table, const GamePacket& packet) {
    const auto message = protocol::Decode<Message>(packet);
    return message && Handle(table, *message);
}

template <typename Message, bool (*Handle)(Table&, const Message&)>
constexpr CommandHandler Entry() {
    return {Message::kCommand, &Decoded<Message, Handle>};
}

using namespace protocol;

constexpr std::array<CommandHandler, 25> kHandlers{{
    Entry<ChatLine, OnChatLine>(),
    Entry<Sound, OnSound>(),
    Entry<Notice, OnNotice>(),
    Entry<Ping, OnPing>(),
    Entry<WhoList, OnWhoList>(),
    Entry<WatchOn, OnWatchOn>(),
    Entry<WatchOff, OnWatchOff>(),
    Entry<PlayerKinds, OnSeatKinds>(),
    Entry<SeatNames, OnNames>(),
    Entry<StartInfo, OnStartInfo>(),
    Entry<YouAre, OnYouAre>(),
    Entry<YouJoin, OnYouJoin>(),
    Entry<History, OnHistory>(),
    Entry<ScoreUpdate, OnScoreUpdate>(),
    Entry<HandSummary, OnHandSummary>(),
    Entry<Winner, OnWinner>(),
    Entry<ResetHand, OnResetHand>(),
    Entry<OwnHand, OnOwnHand>(),
    Entry<WatchedHand, OnWatchedHand>(),
    Entry<BidLabels, OnBidLabels>(),
    Entry<BidInfo, OnBid>(),
    Entry<ReceivedCards, OnReceivedCards>(),
    Entry<Turn, OnTurn>(),
    Entry<Move, OnMove>(),
    Entry<TrickResult, OnTrickResult>(),
}};

// The greeting is known by its first six letters.
ClientHandler HandlerFor(std::string_view command) {
    if (command.starts_with(TellMe::kCommand)) return &Decoded<TellMe, HandleTellMe>;
    for (const CommandHandler& entry : kHandlers) {
        if (entry.Command == command) return entry.Handle;
    }
    return nullptr;
}

}  // namespace

bool HandleClientPacket(Table& table, std::string_view packetText) {
    if (!IsClientAtTable(table.State)) return false;
    GamePacket packet;
    if (!ParsePacket(packetText, packet).Ok) return false;
    if (packet.Magic != kPacketMagic || packet.Version != kPacketVersion) return false;
    const ClientHandler handle = HandlerFor(packet.Command);
    return handle != nullptr && handle(table, packet);
}

}  // namespace trumbello
