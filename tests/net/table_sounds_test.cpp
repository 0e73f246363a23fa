/*
 * Checks the limit on table sounds and the path a sound takes. DecideSoundRequest is given the
 * last sound time, the current time and the seat, and returns a verdict with the time to remember
 * for the next request. SendTableSound acts differently on a host, which plays the sound and
 * passes it on, and on a client, which only asks the host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/table_sounds.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

struct SoundCase {
    // Both times are seconds since midnight; now may have a fraction, while the time kept is a
    // whole number.
    int last;
    double now;
    int seat;
    SoundVerdict verdict;
    int lastAfter;
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << "last " << c.last << ", now " << c.now << ", seat " << c.seat;
}

class SoundRequest : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundRequest, AllowsOneEvery20SecondsAndOnlyToPlayers) {
    const SoundCase c = GetParam();
    const SoundDecision decision = DecideSoundRequest(c.last, c.now, c.seat);
    EXPECT_EQ(decision.Verdict, c.verdict);
    EXPECT_EQ(decision.LastSoundTime, c.lastAfter);
}

// At 36019.9 the wait is 19.9 seconds and still too short, so the fraction counts in the
// comparison; only the time that is kept is rounded, as 36020.6 becomes 36021. The wait is checked
// before the seat, so a spectator asking again after 10 seconds gets TooSoon, not NotAPlayer.
INSTANTIATE_TEST_SUITE_P(Cases, SoundRequest,
                         testing::Values(SoundCase{0, 36000.0, 1, SoundVerdict::Send, 36000},
                                         SoundCase{36000, 36000.4, 3, SoundVerdict::TooSoon, 36000},
                                         SoundCase{36000, 36019.9, 4, SoundVerdict::TooSoon, 36000},
                                         SoundCase{36000, 36020.0, 2, SoundVerdict::Send, 36020},
                                         SoundCase{36000, 36020.6, 1, SoundVerdict::Send, 36021},
                                         // a spectator is refused and still starts the wait
                                         SoundCase{0, 500.2, 5, SoundVerdict::NotAPlayer, 500},
                                         SoundCase{500, 510.0, 5, SoundVerdict::TooSoon, 500},
                                         // after midnight the time of day starts again from 0
                                         SoundCase{86390, 5.0, 1, SoundVerdict::Send, 5}));

TEST(SoundRequest, RefusalsHaveTheirLines) {
    EXPECT_EQ(SoundRefusalLine(SoundVerdict::TooSoon),
              "*** Only one sound event every 20 seconds.");
    EXPECT_EQ(SoundRefusalLine(SoundVerdict::NotAPlayer),
              "*** Only players in the game may send sounds.");
    EXPECT_EQ(SoundRefusalLine(SoundVerdict::Send), "");
}

TEST(TableSound, HostPlaysAnnouncesAndSendsTheSoundToEveryHuman) {
    testing_support::TableFixture t;
    t.MakeRemoteHuman(3);
    SendTableSound(t.table, "NICENIL");
    EXPECT_EQ(t.view.sounds, std::vector<std::string>{"NICENIL"});
    EXPECT_EQ(t.view.chatLines, std::vector<std::string>{"*** Sound from host"});
    const std::vector<GamePacket> sent = t.sink.PacketsTo(3);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].Text, "*** Sound from host");
    EXPECT_EQ(sent[1].Command, "SOUND");
    EXPECT_EQ(sent[1].Text, "NICENIL");
}

TEST(TableSound, ClientAsksTheHost) {
    testing_support::TableFixture t;
    t.BecomeClient();
    SendTableSound(t.table, "OHNO");
    EXPECT_TRUE(t.view.sounds.empty());
    // Connection 0 is where a client's packets to its host are recorded.
    const std::vector<GamePacket> sent = t.sink.PacketsTo(0);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].Command, "SREQ");
    EXPECT_EQ(sent[0].Text, "OHNO");
}

}  // namespace
}  // namespace trumbello
