/*
 * Checks how the --lobby option is parsed into a host and port, and how a bad value is refused.
 */
#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace trumbello {
namespace {

TEST(LobbyOption, NamesTheServerAndPortOfThisRun) {
    const auto plain = ParseLaunchOptions({"trumbello", "--lobby", "127.0.0.1"});
    ASSERT_TRUE(plain.Options) << plain.Message.toStdString();
    // Without a port in the option, 6667 is used. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(plain.Options->Lobby, (HostAddress{"127.0.0.1", 6667}));
    const auto withPort = ParseLaunchOptions({"trumbello", "--lobby", "irc.example.org:7000"});
    ASSERT_TRUE(withPort.Options);
    EXPECT_EQ(withPort.Options->Lobby, (HostAddress{"irc.example.org", 7000}));
    EXPECT_FALSE(ParseLaunchOptions({"trumbello"}).Options->Lobby);
}

TEST(LobbyOption, ABadServerIsRefused) {
    const auto bad = ParseLaunchOptions({"trumbello", "--lobby", "host:0"});
    EXPECT_TRUE(bad.Failed);
    EXPECT_EQ(bad.Message, "--lobby wants SERVER[:PORT]");
}

}  // namespace
}  // namespace trumbello
