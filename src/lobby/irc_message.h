#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trumbello {

// One line from an IRC server, read once: an optional prefix (the sender,
// "nick!user@host" for a user, a server name otherwise), the command (a word
// or a three-digit numeric) and its parameters. The trailing parameter (the
// one after " :", which may hold spaces) is the last of `Params` and
// `HasTrailing` says it was given that way.
struct IrcMessage {
    std::string Prefix;
    std::string Command;
    std::vector<std::string> Params;
    bool HasTrailing = false;

    // A user's prefix holds "!": the nickname before it, "user@host" after.
    bool FromUser() const { return Prefix.find('!') != std::string::npos; }
    std::string Nick() const;
    std::string Address() const;
    // Parameter `n`, empty when there are fewer.
    std::string Param(std::size_t n) const;
    // The last parameter, empty when there is none.
    std::string Last() const;

    bool operator==(const IrcMessage&) const = default;
};

// Reads one line (with or without its CR LF). A line without a command, or
// with a prefix and nothing after it, gives nothing.
std::optional<IrcMessage> ParseIrcMessage(std::string_view line);

}  // namespace trumbello
