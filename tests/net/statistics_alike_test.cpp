// The record a joined player keeps of a game, from the host's packets alone,
// against the host's own scoring of that seat: a joined table does not know
// whether a nil's tricks count as bags, and a player may leave and come back.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/scoring.h"
#include "engine/seats.h"
#include "net/client_harness.h"
#include "net/client_packets.h"
#include "settings/memory_settings_store.h"
#include "stats/statistics_recorder.h"
#include "stats/statistics_store.h"
#include "stats/unfinished_game.h"
#include "support/test_rules.h"

namespace trumbello::testing_support {
namespace {

constexpr int kJoinedSeat = 2;

bool FailedNil(const SeatTally& tally) {
    return (tally.Bid == "NIL" || tally.Bid == "Blind Nil") && tally.Caught > 0;
}

// What the host's scoring gives the joined seat over the game, hand by hand.
struct HostsCount {
    int bags = 0;
    int nilBids = 0;
    int failedNils = 0;  // on the joined seat's side, where the house rule matters
    int penalties = 0;
    int hands = 0;
};

void CountHand(HostsCount& count, const GameState& host) {
    const int side = host.Partners() ? TeamSeat(kJoinedSeat) : kJoinedSeat;
    const ContractScore scored = host.Partners()
                                     ? ScoreTeamHand(host, side)
                                     : ScoreSeatHand(host.Tally[kJoinedSeat], host.Rules);
    count.bags += scored.Bags;
    const std::string& bid = host.Tally[kJoinedSeat].Bid;
    if (bid == "NIL") ++count.nilBids;
    if (FailedNil(host.Tally[side]) || (host.Partners() && FailedNil(host.Tally[side + 1])))
        ++count.failedNils;
    count.penalties = host.Tally[side].Penalties;
    ++count.hands;
}

HouseRules Rules(bool partners, int countBagsWonByNil) {
    return TestRules()
        .Partners(partners)
        .BagsWonByNilCount(countBagsWonByNil == 1)
        .Bags(3, 50)
        .Target(500);
}

struct AlikeCase {
    std::string name;
    bool partners;
    int countBagsWonByNil;
    std::uint64_t seed;
};

void PrintTo(const AlikeCase& c, std::ostream* out) {
    *out << c.name;
}

class JoinedRecord : public testing::TestWithParam<AlikeCase> {};

// The joined seat's record, and the host's record of its own seat (the same
// side with partners), agree with the host's scoring of the whole game.
TEST_P(JoinedRecord, CountsTheGameAsTheHostScoresIt) {
    const AlikeCase& c = GetParam();
    NetworkGame game(Rules(c.partners, c.countBagsWonByNil), c.seed);
    MemorySettingsStore joinedStore;
    MemorySettingsStore hostStore;
    StatisticsRecorder joined(joinedStore);
    StatisticsRecorder host(hostStore);
    HostsCount count;
    game.client.view.onHandReport = [&] { joined.HandReported(game.client.state); };
    game.hostView.onHandReport = [&] {
        CountHand(count, game.host.State);
        GameState seen = game.host.State;
        seen.MySeat = c.partners ? 1 : kJoinedSeat;  // the host's own seat, or the joined one's
        host.HandReported(seen);
    };
    game.Play();
    ASSERT_TRUE(game.host.State.GameOver);
    ASSERT_GT(count.failedNils, 0) << "no hand in which the rule on a nil's tricks mattered";
    ASSERT_GT(count.penalties, 0) << "no bag penalty on the joined seat's side";
    EXPECT_TRUE(game.rejected.empty());

    const PlayerStatistics counted = ReadStatistics(joinedStore);
    EXPECT_EQ(counted.BagsTaken, count.bags);
    EXPECT_EQ(counted.NilBids, count.nilBids);
    EXPECT_EQ(counted.GamesWithPartners + counted.GamesAlone, 1);
    EXPECT_EQ(ReadStatistics(hostStore).BagsTaken, count.bags);
    EXPECT_FALSE(ReadUnfinishedGame(joinedStore));  // the finished game is not kept as unfinished
}

INSTANTIATE_TEST_SUITE_P(Statistics, JoinedRecord,
                         testing::Values(AlikeCase{"PartnersNilTricksNoBags", true, 0, 13},
                                         AlikeCase{"PartnersNilTricksAreBags", true, 1, 13},
                                         AlikeCase{"AloneNilTricksNoBags", false, 0, 5},
                                         AlikeCase{"AloneNilTricksAreBags", false, 1, 5}),
                         [](const testing::TestParamInfo<AlikeCase>& c) { return c.param.name; });

// The player's program ends after hand `kLeft` and a new one follows the
// game again from hand `kBack`: the hands it played count, and the bags of
// the whole game; a copy that saw the game start takes nothing up.
TEST(JoinedRecord, AReturningPlayerGoesOnWithTheHandsItPlayed) {
    constexpr int kLeft = 3;
    constexpr int kBack = 6;
    NetworkGame game(Rules(true, 0), 5);
    MemorySettingsStore store;
    MemorySettingsStore sawStartStore;
    auto before = std::make_unique<StatisticsRecorder>(store);
    std::unique_ptr<StatisticsRecorder> back;
    StatisticsRecorder sawStart(sawStartStore);
    HostsCount count;
    int nilBidsBefore = 0;
    int nilBidsAfter = 0;
    game.hostView.onHandReport = [&] { CountHand(count, game.host.State); };
    game.client.view.onHandReport = [&] {
        const GameState& state = game.client.state;
        const int hand = count.hands;  // the host reports its hand first
        const bool nil = state.Tally[kJoinedSeat].Bid == "NIL";
        if (hand <= kLeft) {
            nilBidsBefore += nil ? 1 : 0;
            before->HandReported(state);
        }
        if (hand == kLeft) before.reset();
        if (hand == kBack) {
            back = std::make_unique<StatisticsRecorder>(store);
            back->StartOver();
            WriteUnfinishedGame(sawStartStore, *ReadUnfinishedGame(store));
            sawStart.NewGame();
        }
        if (hand >= kBack) {
            nilBidsAfter += nil ? 1 : 0;
            back->HandReported(state);
            sawStart.HandReported(state);
        }
    };
    game.Play();
    ASSERT_TRUE(game.host.State.GameOver);
    ASSERT_GT(count.hands, kBack);
    ASSERT_GT(nilBidsBefore, 0) << "the joined seat bid no nil before it left";

    const PlayerStatistics counted = ReadStatistics(store);
    EXPECT_EQ(counted.NilBids, nilBidsBefore + nilBidsAfter);
    EXPECT_EQ(counted.BagsTaken, count.bags);
    EXPECT_EQ(ReadStatistics(sawStartStore).NilBids, nilBidsAfter);
}

// A joiner's history is the host's sheet: its penalty lines are the bag
// penalties paid so far.
TEST(JoinedRecord, AJoinersHistoryTellsThePenaltiesPaid) {
    ClientFixture client;
    client.Join(5, 3);
    HouseRules rules = Rules(true, 1);
    client.state.Rules = rules;
    const std::string history =
        "     40   (4/0)                      -80  (4/4)\r\n"
        "     -50 (3 bag penalty)\r\n"
        "     53   (4/1)                      40   (2/2)\r\n"
        "                                     -50 (3 bag penalty)\r\n"
        "     -50 (3 bag penalty)\r\n"
        "     31   (2/1)                      90   (NIL/5)";
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("HISTORY", history, {})));
    EXPECT_EQ(client.state.Tally[1].Penalties, 2);
    EXPECT_EQ(client.state.Tally[3].Penalties, 1);
    EXPECT_EQ(HandLines(client.state).size(), 3U);
}

}  // namespace
}  // namespace trumbello::testing_support
