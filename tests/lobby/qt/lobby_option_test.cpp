/*
 * Checks how the value of --lobby becomes a server's host, port and TLS flag, and that malformed
 * values are refused with a usage message.
 */
#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace trumbello {
namespace {

struct LobbyOptionCase {
    const char* Given;
    LobbyServer Wanted;
};

class LobbyOption : public testing::TestWithParam<LobbyOptionCase> {};

TEST_P(LobbyOption, NamesTheServerOfThisRun) {
    const auto request = ParseLaunchOptions({"trumbello", "--lobby", GetParam().Given});
    // Stops here on a failed parse, before the empty Options is dereferenced below.
    ASSERT_TRUE(request.Options) << request.Message.toStdString();
    EXPECT_EQ(request.Options->Lobby, GetParam().Wanted);
}

// Without a port, plain servers get 6667 and ircs ones 6697. The scheme is matched in any case, a
// lone trailing slash is dropped, and [::1] loses its brackets.
INSTANTIATE_TEST_SUITE_P(
    PlainAndSecure, LobbyOption,
    testing::Values(LobbyOptionCase{"127.0.0.1", {"127.0.0.1", 6667, false}},
                    LobbyOptionCase{"irc.example.org:7000", {"irc.example.org", 7000, false}},
                    LobbyOptionCase{"ircs://irc.example.org", {"irc.example.org", 6697, true}},
                    LobbyOptionCase{"IRCS://irc.example.org:7070/",
                                    {"irc.example.org", 7070, true}},
                    LobbyOptionCase{"ircs://[::1]", {"::1", 6697, true}}));

TEST(LobbyOptions, NoneWithoutTheOptionAndABadServerIsRefused) {
    EXPECT_FALSE(ParseLaunchOptions({"trumbello"}).Options->Lobby);
    // In order: port zero, no host, a port above 65535, and a path after the host.
    for (const char* bad : {"host:0", "ircs://", "ircs://host:99999", "ircs://host/path"}) {
        const auto request = ParseLaunchOptions({"trumbello", "--lobby", bad});
        EXPECT_TRUE(request.Failed) << bad;
        EXPECT_EQ(request.Message, "--lobby wants SERVER[:PORT] or ircs://SERVER[:PORT]") << bad;
    }
}

}  // namespace
}  // namespace trumbello
