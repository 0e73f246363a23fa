#include "net/chat.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/packets.h"
#include "engine/spectators.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "protocol/table_messages.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr std::string_view kPortCommand = "/PORTCHANGE";
constexpr std::size_t kPortCommandMinLength = 15;  // a command is longer than 14 characters
constexpr std::size_t kPortNumberStart = 12;       // the number starts at character 13
constexpr long long kHighestPort = 65535;
// The end of a packet without its separator: a chat text never carries it.
constexpr std::string_view kPacketEndMark = "^96";

// The leading number of a text as the chat commands read it: blanks skipped,
// an optional sign, then digits up to the first other character; 0 when there
// are no digits, nothing when the number is too large for any port or count.
std::optional<long long> LeadingNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return 0;
    text.remove_prefix(first);
    if (text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    const std::from_chars_result parsed =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) return std::nullopt;
    if (parsed.ec != std::errc{}) return 0;
    return value;
}

bool IsPortCommand(std::string_view text) {
    return AsciiUpper(text).starts_with(kPortCommand) &&
           CharacterCount(text) >= kPortCommandMinLength;
}

// A port number that does not fit a port leaves the table port as it was.
void ChangePort(Table& table, std::string_view text) {
    const std::string_view number = text.substr(FirstCharacters(text, kPortNumberStart).size());
    const std::optional<long long> port = LeadingNumber(number);
    if (!port || *port <= 0 || *port > kHighestPort) return;
    table.State.TablePort = static_cast<int>(*port);
    table.View.ShowChatLine(ComposeText(
        "Chat", USER_TEXT("Chat", "&&& Network port switched to %1"), {std::to_string(*port)}));
}

void ToggleHiddenHands(Table& table) {
    GameState& state = table.State;
    if (!state.HideFromSpectators) {
        SendChatLine(table, "### Spectators cannot view hands now.");
        BlankSpectatorHands(table);
    } else {
        SendChatLine(table, "### Spectators can now view hands.");
    }
    state.HideFromSpectators = !state.HideFromSpectators;
}

void ToggleWatching(Table& table) {
    GameState& state = table.State;
    SendChatLine(table, !state.WatchingClosed
                            ? "*** No players will now be able to watch this game."
                            : "*** Players will now be able to watch this game.");
    state.WatchingClosed = !state.WatchingClosed;
}

// The host's own commands; false when the text is no command.
bool HandleHostCommand(Table& table, std::string_view text) {
    const std::string upper = AsciiUpper(text);
    if (upper.starts_with("/HIDE")) {
        ToggleHiddenHands(table);
        return true;
    }
    if (upper.starts_with("/NOWATCH")) {
        ToggleWatching(table);
        return true;
    }
    return false;
}

}  // namespace

void SendChatLine(Table& table, std::string_view text) {
    const GameState& state = table.State;
    if (!state.Hosting && !state.ClientConnected()) return;
    const std::string line = EscapeChatText(text);
    const GamePacket chat = protocol::Encode(protocol::ChatLine{line});
    if (state.Hosting) {
        table.View.ShowChatLine(line);
        BroadcastToHumans(table, chat);
    } else {
        SendToHost(table, chat);
    }
}

std::string EscapeChatText(std::string_view text) {
    std::string escaped(text);
    std::replace(escaped.begin(), escaped.end(), '~', '+');
    for (auto at = escaped.find(kPacketEndMark); at != std::string::npos;
         at = escaped.find(kPacketEndMark, at + 1)) {
        escaped[at] = '+';
    }
    return escaped;
}

std::string SignedChatLine(std::string_view nickname, std::string_view text) {
    return EscapeChatText("<" + std::string(FirstCharacters(nickname, 8)) + ">" +
                          std::string(text));
}

void HandleChatInput(Table& table, std::string text, std::string_view nickname) {
    if (text.empty()) return;
    if (text.starts_with('\r')) text.erase(0, 1);
    if (text.starts_with('\n')) text.erase(0, 1);
    if (IsPortCommand(text)) {
        ChangePort(table, text);
        return;
    }
    const GameState& state = table.State;
    if (!state.Hosting && !state.ClientConnected()) return;
    if (state.Hosting && HandleHostCommand(table, text)) return;
    SendChatLine(table, SignedChatLine(nickname, text));
}

}  // namespace trumbello
