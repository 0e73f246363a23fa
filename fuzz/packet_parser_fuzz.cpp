// The table's packet parser on any text: it parses or refuses without harm,
// and whatever it parses, written out again, is a packet it reads back with
// the same sender. Whatever value a packet decodes to, encoded and read
// again, decodes to that same value.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "protocol/client_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/score_messages.h"
#include "protocol/start_info.h"
#include "protocol/table_messages.h"
#include "protocol/trick_messages.h"
#include "wire/packet_codec.h"

namespace {

using namespace trumbello;

template <typename... Messages>
void CheckDecodedValues(const GamePacket& packet) {
    const auto check = [&packet]<typename Message>(const Message*) {
        const auto value = protocol::Decode<Message>(packet);
        if (!value) return;
        GamePacket again;
        if (!ParsePacket(SerializePacket(protocol::Encode(*value)), again).Ok) std::abort();
        if (protocol::Decode<Message>(again) != value) std::abort();
    };
    (check(static_cast<const Messages*>(nullptr)), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GamePacket packet;
    if (!ParsePacket(text, packet).Ok) return 0;
    GamePacket again;
    if (!ParsePacket(SerializePacket(packet), again).Ok) std::abort();
    if (again.SenderSeat != packet.SenderSeat || again.SenderConnection != packet.SenderConnection)
        std::abort();
    // Writing drops one line end from the text each time; such texts change
    // on every round and are left to the codec's own checks.
    if (again.Text.ends_with('\n') || again.Text.ends_with('\r')) return 0;
    using namespace protocol;
    CheckDecodedValues<MyStatus, MyBid, MyPass, MyMove, WatchRequest, SoundRequest, PingReply,
                       ChatLine, Sound, Notice, Ping, TellMe, WhoList, WatchOn, WatchOff,
                       PlayerKinds, SeatNames, YouAre, YouJoin, StartInfo, History, ScoreUpdate,
                       HandSummary, Winner, ResetHand, OwnHand, WatchedHand, BidLabels, BidInfo,
                       ReceivedCards, Turn, Move, TrickResult>(again);
    return 0;
}
