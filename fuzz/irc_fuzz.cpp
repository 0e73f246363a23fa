// Bytes from an IRC server reaching the lobby: the input is the server's
// stream as it arrives, cut into reads of changing sizes, joined into lines by
// the lobby's receive buffer; each line is read by the IRC message parser and
// handled by the lobby's side of the conversation (login, names, chat, the
// game listing). Nothing the server sends may crash the lobby; every message
// read is one the parser reads the same way again when written out, and every
// line the lobby answers with is one IRC line.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lobby/irc_lines.h"
#include "lobby/irc_message.h"
#include "lobby/lobby_protocol.h"
#include "lobby_output_check.h"

namespace {

using namespace trumbello;

constexpr std::size_t kLongestRead = 97;
constexpr int kLinesPerExpiry = 16;

std::string Written(const IrcMessage& message) {
    std::string line;
    if (!message.Prefix.empty()) line += ":" + message.Prefix + " ";
    line += message.Command;
    for (std::size_t n = 0; n < message.Params.size(); ++n) {
        line += n + 1 == message.Params.size() && message.HasTrailing ? " :" : " ";
        line += message.Params[n];
    }
    return line;
}

void CheckMessage(const IrcMessage& message, std::string_view line) {
    if (message.Command.empty() || message.Command.find(' ') != std::string::npos) std::abort();
    for (std::size_t n = 0; n < message.Params.size(); ++n) {
        const std::string& param = message.Params[n];
        if (n + 1 == message.Params.size() && message.HasTrailing) break;
        if (param.empty() || param.find(' ') != std::string::npos || param.starts_with(':')) {
            std::abort();
        }
    }
    // Not written back: a command after leading blanks that starts with ":",
    // and a CR inside the line (kept as text; at the end of a written field it
    // would read as the line's end).
    if (message.Command.starts_with(':')) return;
    if (line.substr(0, line.find_last_not_of('\r') + 1).find('\r') != std::string_view::npos) {
        return;
    }
    if (ParseIrcMessage(Written(message)) != message) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view stream(reinterpret_cast<const char*>(data), size);
    fuzzing::CheckedLobbyOutput out;
    fuzzing::SetClock clock;
    LobbyProtocol protocol(out, clock, LobbySettings{});
    protocol.Begin("bob", false);
    IrcReceiveBuffer buffer;
    int lines = 0;
    for (std::size_t read = 1; !stream.empty() && !out.refused; read = read % kLongestRead + 1) {
        const std::string_view piece = stream.substr(0, read);
        stream.remove_prefix(piece.size());
        for (const std::string& line : buffer.Add(piece)) {
            const auto message = ParseIrcMessage(line);
            if (!message) continue;
            CheckMessage(*message, line);
            protocol.Handle(*message, line);
            clock.now += 1;
            if (++lines % kLinesPerExpiry == 0) protocol.ExpireGames();
        }
        if (buffer.Overflowed()) return 0;
    }
    return 0;
}
