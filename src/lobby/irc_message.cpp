/*
 * Splits one IRC line into prefix, command and parameters by cutting words off the front of a view
 * that shrinks as it goes. The accessors then read the stored strings and give empty text for a
 * missing part.
 */
#include "lobby/irc_message.h"

namespace trumbello {
namespace {

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

std::string_view SkipSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Cuts the next space-separated word off `text`.
std::string_view NextWord(std::string_view& text) {
    text = SkipSpaces(text);
    const auto space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    // The space stays at the front of `text`, so a caller has to skip spaces before it tests for
    // the end or for a ":".
    text = space == std::string_view::npos ? std::string_view() : text.substr(space);
    return word;
}

}  // namespace

std::string IrcMessage::Nick() const {
    // Without a "!" the search gives npos and the whole prefix, such as a server name, is
    // returned.
    return Prefix.substr(0, Prefix.find('!'));
}

std::string IrcMessage::Address() const {
    const auto bang = Prefix.find('!');
    return bang == std::string::npos ? std::string() : Prefix.substr(bang + 1);
}

std::string IrcMessage::Param(std::size_t n) const {
    return n < Params.size() ? Params[n] : std::string();
}

std::string IrcMessage::Last() const {
    return Params.empty() ? std::string() : Params.back();
}

std::optional<IrcMessage> ParseIrcMessage(std::string_view line) {
    line = WithoutLineEnd(line);
    IrcMessage message;
    if (line.starts_with(':')) {
        line.remove_prefix(1);
        message.Prefix = std::string(NextWord(line));
    }
    message.Command = std::string(NextWord(line));
    if (message.Command.empty()) return std::nullopt;
    // "PRIVMSG #a :hi all" gives "#a", then "hi all" with HasTrailing set. Skipping spaces before
    // each test keeps blanks at the end of a line from adding an empty parameter.
    for (line = SkipSpaces(line); !line.empty(); line = SkipSpaces(line)) {
        if (line.starts_with(':')) {
            message.Params.emplace_back(line.substr(1));
            message.HasTrailing = true;
            break;
        }
        message.Params.emplace_back(NextWord(line));
    }
    return message;
}

}  // namespace trumbello
