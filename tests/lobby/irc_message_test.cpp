/*
 * Checks how one IRC line is split into prefix, command and parameters, and how a prefix is
 * divided into nick and address. A table of server lines goes through one shared test that
 * compares the whole result, and separate tests cover lines without a command and the helper
 * methods of a parsed message.
 */
#include "lobby/irc_message.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

// Expected lists prefix, command, parameters and a flag that is true when the last parameter came
// after a colon. Such a parameter keeps its spaces and later colons, as in "hello there: all". The
// MODE line has no such colon, so its flag is false.
struct LineCase {
    std::string Line;
    IrcMessage Expected;
};

class IrcMessageTest : public testing::TestWithParam<LineCase> {};

TEST_P(IrcMessageTest, ReadsPrefixCommandAndParameters) {
    const auto message = ParseIrcMessage(GetParam().Line);
    // This must be an ASSERT, because the next line reads the value, which is undefined for an
    // empty optional.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, GetParam().Expected);
}

// Lines as ngircd 26 sends them.
INSTANTIATE_TEST_SUITE_P(
    ServerLines, IrcMessageTest,
    testing::Values(
        LineCase{"PING :irc.example.net\r", {"", "PING", {"irc.example.net"}, true}},
        LineCase{":irc.example.net 001 bob :Welcome to the Internet Relay Network "
                 "bob!~bob@localhost\r",
                 {"irc.example.net",
                  "001",
                  {"bob", "Welcome to the Internet Relay Network bob!~bob@localhost"},
                  true}},
        LineCase{":irc.example.net 422 bob :MOTD file is missing\r",
                 {"irc.example.net", "422", {"bob", "MOTD file is missing"}, true}},
        LineCase{":irc.example.net 353 bob = #trumbello :bob @ann cy\r",
                 {"irc.example.net", "353", {"bob", "=", "#trumbello", "bob @ann cy"}, true}},
        LineCase{":irc.example.net 433 * bob :Nickname already in use\r",
                 {"irc.example.net", "433", {"*", "bob", "Nickname already in use"}, true}},
        LineCase{":bob!~bob@localhost JOIN :#trumbello\r",
                 {"bob!~bob@localhost", "JOIN", {"#trumbello"}, true}},
        LineCase{":ann!~ann@10.0.0.5 PRIVMSG #trumbello :hello there: all\r",
                 {"ann!~ann@10.0.0.5", "PRIVMSG", {"#trumbello", "hello there: all"}, true}},
        LineCase{":ann!~ann@h MODE #trumbello +o bob",
                 {"ann!~ann@h", "MODE", {"#trumbello", "+o", "bob"}, false}},
        LineCase{":ann!~ann@h KICK #trumbello bob :go away\r\n",
                 {"ann!~ann@h", "KICK", {"#trumbello", "bob", "go away"}, true}},
        LineCase{"ERROR :Access denied: Bad password?\r",
                 {"", "ERROR", {"Access denied: Bad password?"}, true}},
        LineCase{":s 332 bob #trumbello :", {"s", "332", {"bob", "#trumbello", ""}, true}},
        LineCase{":s  NOTICE   *  :spaced", {"s", "NOTICE", {"*", "spaced"}, true}}));

// A prefix alone is no message, and neither the spaces nor the carriage return after it count as a
// command.
TEST(IrcMessage, LinesWithoutCommandGiveNothing) {
    EXPECT_FALSE(ParseIrcMessage(""));
    EXPECT_FALSE(ParseIrcMessage("\r"));
    EXPECT_FALSE(ParseIrcMessage(":server.only"));
    EXPECT_FALSE(ParseIrcMessage(":server.only   \r"));
}

TEST(IrcMessage, SplitsTheUserPrefix) {
    // The nick ends at the exclamation mark and the address is the rest. All 17 letters are kept;
    // the nick is not cut to a fixed length.
    const auto message = ParseIrcMessage(":averylongnickname!~u@host.example QUIT :bye");
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->FromUser());
    EXPECT_EQ(message->Nick(), "averylongnickname");
    EXPECT_EQ(message->Address(), "~u@host.example");
    const auto server = ParseIrcMessage(":irc.example.net 376 bob :End");
    // A server prefix has no exclamation mark, so it is no user and its address is empty.
    EXPECT_FALSE(server->FromUser());
    EXPECT_EQ(server->Address(), "");
    // This line has just two parameters; asking for one past the end gives empty text, so callers
    // need no check of the count first.
    EXPECT_EQ(server->Param(7), "");
}

}  // namespace
}  // namespace trumbello
