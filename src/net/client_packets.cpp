/*
 * Turns one packet text from the host into a call of the handler for its command.
 * HandleClientPacket checks that this program is a connected client, parses the text and compares
 * magic and version before it looks up the command. The handler then checks the values itself, and
 * its result is passed back unchanged.
 */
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

constexpr std::string_view kGreeting = "TELLME";

// The array size must be raised together with the list when a command is added.
constexpr std::array<CommandHandler, 25> kHandlers{{
    {"PCHAT", OnChatLine},     {"SOUND", OnSound},
    {"MSGBOX", OnNotice},      {"PING", OnPing},
    {"WHO", OnWhoList},        {"WATCHON", OnWatchOn},
    {"WATCHOFF", OnWatchOff},  {"PTYPE", OnSeatKinds},
    {"NAMES", OnNames},        {"STARTINFO", OnStartInfo},
    {"YOUARE", OnYouAre},      {"YOUJOIN", OnYouJoin},
    {"HISTORY", OnHistory},    {"SCOREUPDATE", OnScoreUpdate},
    {"AFTER", OnHandSummary},  {"THEWINNER", OnWinner},
    {"RESET", OnResetHand},    {"HERE", OnOwnHand},
    {"MYHAND", OnWatchedHand}, {"BIDS", OnBidLabels},
    {"BIDINFO", OnBid},        {"LOOKIE", OnReceivedCards},
    {"TURN", OnTurn},          {"MOVE", OnMove},
    {"ANI", OnTrickResult},
}};

// The greeting is known by its first six letters.
ClientHandler HandlerFor(std::string_view command) {
    // This prefix test runs before the table, which matches whole commands, so a greeting with
    // extra characters after the six letters is still answered.
    if (command.starts_with(kGreeting)) return HandleTellMe;
    for (const CommandHandler& entry : kHandlers) {
        if (entry.Command == command) return entry.Handle;
    }
    return nullptr;
}

}  // namespace

bool HandleClientPacket(Table& table, std::string_view packetText) {
    // Tested for each packet, so those still waiting when the connection ends are dropped.
    if (!IsClientAtTable(table.State)) return false;
    GamePacket packet;
    if (!ParsePacket(packetText, packet).Ok) return false;
    if (packet.Magic != kPacketMagic || packet.Version != kPacketVersion) return false;
    const ClientHandler handle = HandlerFor(packet.Command);
    return handle != nullptr && handle(table, packet);
}

}  // namespace trumbello
