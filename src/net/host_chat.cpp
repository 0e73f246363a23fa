#include <algorithm>
#include <string>
#include <string_view>

#include "engine/packets.h"
#include "engine/spectators.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "net/chat.h"
#include "net/host_handlers.h"
#include "net/host_names.h"
#include "net/table_sounds.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr std::string_view kJoinLineEnd = ") has joined the game with version 1.0c";

// "*** " + nickname + " (" + address + ") has joined the game with version
// 1.0c", with the nickname and address the seat joined with.
bool IsOwnJoinLine(const SeatInfo& info, std::string_view line) {
    if (info.JoinLinePending != 1 || !line.starts_with("*** ") || !line.ends_with(kJoinLineEnd)) {
        return false;
    }
    const std::string_view middle = line.substr(4, line.size() - 4 - kJoinLineEnd.size());
    const std::string address = " (" + info.Address;
    if (!middle.ends_with(address)) return false;
    const std::string_view nickname = middle.substr(0, middle.size() - address.size());
    return CleanField(nickname, kMaxNameCharacters) == info.JoinName;
}

constexpr std::string_view kLeaveLineEnd = " has disconnected.";

// "*** " + nickname + " has disconnected.": the goodbye a client sends as it
// leaves, with the nickname it joined with.
bool IsOwnLeaveLine(const SeatInfo& info, std::string_view line) {
    if (!line.starts_with("*** ") || !line.ends_with(kLeaveLineEnd)) return false;
    const std::string_view nickname = line.substr(4, line.size() - 4 - kLeaveLineEnd.size());
    return CleanField(nickname, kMaxNameCharacters) == info.JoinName;
}

// The line the table gets for a client's chat line, empty when it is dropped.
// A person whose name clashed signs with the name it asked for; its lines go
// out under the name the table knows it by.
std::string RelayedLine(SeatInfo& info, std::string_view line) {
    const std::string own = "<" + info.Name + ">";
    if (line.starts_with(own)) return CleanChatLine(line);
    const std::string asked = "<" + info.JoinName + ">";
    if (info.JoinName != info.Name && line.starts_with(asked)) {
        return CleanChatLine(own + std::string(line.substr(asked.size())));
    }
    if (IsOwnJoinLine(info, line)) {
        info.JoinLinePending = 0;
        return CleanChatLine(line);
    }
    if (IsOwnLeaveLine(info, line)) return CleanChatLine(line);
    return {};
}

// What a person whose lines the host drops for their rate hears, once.
std::string TooFastLine() {
    return "*** Too many chat lines: the table hears at most " + std::to_string(kChatRateLines) +
           " every " + std::to_string(static_cast<int>(kChatRateSeconds)) + " seconds.";
}

// Whether a line of the seat may reach the table now; past the rate it is
// dropped, and the sender hears so once.
bool WithinChatRate(Table& table, int seat) {
    SeatInfo& info = table.State.Seats[seat];
    const ChatRate::Verdict verdict = info.Chat.Judge(table.Time->Seconds());
    if (verdict == ChatRate::Verdict::DropAndTell) {
        SendToConnection(table, info.Connection,
                         protocol::Encode(protocol::ChatLine{TooFastLine()}));
    }
    return verdict == ChatRate::Verdict::Relay;
}

bool IsTableSound(std::string_view name) {
    return std::find(kTableSounds.begin(), kTableSounds.end(), name) != kTableSounds.end();
}

}  // namespace

void HandleTableChat(Table& table, int seat, const protocol::ChatLine& chat) {
    SeatInfo& info = table.State.Seats[seat];
    if (info.Muted) return;
    const std::string line = RelayedLine(info, chat.Line);
    if (!line.empty() && WithinChatRate(table, seat)) SendChatLine(table, line);
}

void HandleSoundRequest(Table& table, int seat, const protocol::SoundRequest& request) {
    SeatInfo& info = table.State.Seats[seat];
    if (info.Muted || seat > kPlayerSeats || !IsTableSound(request.Sound)) return;
    const double now = table.Time->Seconds();
    if (info.LastSoundTime && now - *info.LastSoundTime < kSoundInterval) return;
    info.LastSoundTime = now;
    const std::string name = request.Sound;
    table.View.PlaySoundEvent(name);
    SendChatLine(table, "*** Sound from " + info.Name);
    BroadcastToHumans(table, protocol::Encode(protocol::Sound{name}));
}

void HandleWatchRequest(Table& table, int seat, const protocol::WatchRequest& request) {
    GameState& state = table.State;
    const std::string wanted = AsciiUpper(request.Player);
    if (seat <= kPlayerSeats || !state.GameStarted || state.HideFromSpectators || wanted.empty()) {
        return;
    }
    for (int player = 1; player <= kPlayerSeats; ++player) {
        if (AsciiUpper(state.Seats[player].Name) != wanted) continue;
        // The switch is announced to the table: it counts as the sender's chat.
        if (!WithinChatRate(table, seat)) return;
        state.Seats[seat].WatchedSeat = player;
        SendChatLine(table, "*** " + state.Seats[seat].Name + " is now viewing " +
                                state.Seats[player].Name + "'s hand.");
        SendViewedHands(table, seat);
        return;
    }
}

void HandlePingReply(Table& table, int seat, const protocol::PingReply&) {
    table.View.ShowChatLine(ComposeText("Chat", USER_TEXT("Chat", "### Ping Reply from %1"),
                                        {table.State.Seats[seat].Name}));
}

}  // namespace trumbello
