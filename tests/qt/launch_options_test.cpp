/*
 * Checks how command line arguments become a LaunchRequest, without opening a window or a
 * connection. Every test goes through Parse and meets one of three outcomes: Options filled for a
 * run that can start, Options empty with Failed set and a message, or Options empty with a message
 * but no failure, for help and version. Options may thus be empty, so the tests assert it before
 * they read through it.
 */
#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace trumbello {
namespace {

// Taken by value so that the program name can be put in front, where a real command line has it;
// the tests list just what follows it.
LaunchRequest Parse(QStringList arguments) {
    arguments.prepend("trumbello");
    return ParseLaunchOptions(arguments);
}

TEST(LaunchOptions, ReadsEveryOption) {
    const LaunchRequest host = Parse({"--host", "--port", "7020", "--auto-play", "--start-when",
                                      "3", "--rule", "PassingOn=1", "--rule", "TargetScore=300",
                                      "--nickname", "LongName~X", "--chat-input"});
    ASSERT_TRUE(host.Options) << host.Message.toStdString();
    EXPECT_TRUE(host.Options->Host);
    EXPECT_EQ(host.Options->Port, 7020);
    EXPECT_TRUE(host.Options->AutoPlay);
    EXPECT_EQ(host.Options->StartWhen, 3);
    EXPECT_EQ(host.Options->Rules, (std::vector<std::string>{"PassingOn=1", "TargetScore=300"}));
    // The nickname is not kept as typed: it comes out in lower case, without the tilde and the X
    // after it.
    EXPECT_EQ(host.Options->Nickname, "longname");
    EXPECT_TRUE(host.Options->ChatFromInput);

    const LaunchRequest client = Parse({"--connect", "[::1]:7020"});
    ASSERT_TRUE(client.Options);
    EXPECT_EQ(client.Options->Connect, "[::1]:7020");
    EXPECT_FALSE(client.Options->Host);

    // An invitation link ends up in the same field as --connect, stripped of its scheme and
    // closing slash.
    const LaunchRequest invited = Parse({"trumbello://203.0.113.1:7020/"});
    ASSERT_TRUE(invited.Options) << invited.Message.toStdString();
    EXPECT_EQ(invited.Options->Connect, "203.0.113.1:7020");

    const LaunchRequest plain = Parse({});
    ASSERT_TRUE(plain.Options);
    EXPECT_FALSE(plain.Options->AutoPlay);
    EXPECT_FALSE(plain.Options->ChatFromInput);
    // A port that was not named stays empty instead of turning into a default, so the two cases
    // can be told apart.
    EXPECT_EQ(plain.Options->Port, std::nullopt);
}

TEST(LaunchOptions, RefusesWhatCannotBeDone) {
    // Ports 0 and 65536 lie just outside the range 1 to 65535. The later rows name two targets at
    // once, such as a link beside --host, --connect or a second link. An empty speed is refused
    // too, not treated as unnamed.
    const std::vector<QStringList> refused{{"--port", "0"},
                                           {"--port", "65536"},
                                           {"--port", "x"},
                                           {"--rule", "TargetScore=550"},
                                           {"--rule", "NoSuchRule=1"},
                                           {"--start-when", "2"},
                                           {"--host", "--start-when", "0"},
                                           {"--host", "--connect", "127.0.0.1"},
                                           {"--connect", "host:0"},
                                           {"--frobnicate"},
                                           {"stray"},
                                           {"trumbello://host:0"},
                                           {"trumbello://a:1", "trumbello://b:2"},
                                           {"--connect", "a", "trumbello://b:2"},
                                           {"--host", "trumbello://b:2"},
                                           {"--speed", "quick"},
                                           {"--speed", ""}};
    for (const QStringList& arguments : refused) {
        const LaunchRequest request = Parse(arguments);
        EXPECT_FALSE(request.Options) << arguments.join(' ').toStdString();
        EXPECT_TRUE(request.Failed);
        EXPECT_FALSE(request.Message.isEmpty());
    }
}

// The speed of one run: named in any letter case; an auto-played run goes
// at Fast unless a speed is named; a plain run keeps the stored one.
TEST(LaunchOptions, TheGameSpeedOfTheRun) {
    struct Case {
        QStringList arguments;
        std::optional<GameSpeed> speed;
    };
    const std::vector<Case> cases{{{}, std::nullopt},
                                  {{"--auto-play"}, GameSpeed::Fast},
                                  {{"--auto-play", "--speed", "Normal"}, GameSpeed::Normal},
                                  {{"--speed", "instant"}, GameSpeed::Instant},
                                  {{"--speed", "SLOW", "--host"}, GameSpeed::Slow}};
    for (const Case& c : cases) {
        const LaunchRequest request = Parse(c.arguments);
        ASSERT_TRUE(request.Options) << request.Message.toStdString();
        // Both sides are optional, so the first row checks that the speed stays empty when neither
        // --speed nor --auto-play is given.
        EXPECT_EQ(request.Options->Speed, c.speed) << c.arguments.join(' ').toStdString();
    }
}

TEST(LaunchOptions, HelpAndVersionAnswerWithoutOptions) {
    for (const char* option : {"--help", "--version"}) {
        const LaunchRequest request = Parse({option});
        EXPECT_FALSE(request.Options);
        EXPECT_FALSE(request.Failed);
        EXPECT_FALSE(request.Message.isEmpty());
    }
    EXPECT_TRUE(Parse({"--help"}).Message.contains("--start-when"));
}

}  // namespace
}  // namespace trumbello
