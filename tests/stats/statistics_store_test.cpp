/*
 * Checks that player statistics survive a trip through the settings store, that damaged stored
 * values are repaired on reading, and that reported hands add up to finished games. The first
 * tests put raw text or whole records into an in-memory store and read them back. The rest use a
 * fixture whose recorder writes to the store the test reads, so results are judged by what was
 * saved. The fixture's game state carries over from hand to hand, so a test that begins another
 * game resets both recorder and state.
 */
#include "stats/statistics_store.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_state.h"
#include "settings/memory_settings_store.h"
#include "stats/statistics_recorder.h"
#include "stats/unfinished_game.h"
#include "support/statistics_sample.h"

namespace trumbello {
namespace {

using testing_support::SampleStatistics;

// Stores the text as it stands, without going through WriteStatistics, so a test can plant values
// that no valid record would hold.
void Set(SettingsStore& store, std::string_view key, std::string_view value) {
    store.Write("Grovane", "Statistics", key, value);
}

TEST(StatisticsStore, WhatIsWrittenIsReadBack) {
    MemorySettingsStore store;
    WriteStatistics(store, SampleStatistics());
    EXPECT_EQ(ReadStatistics(store), SampleStatistics());
    // The lower-case names must find the value as well, although Set above uses capitals.
    EXPECT_EQ(store.Read("grovane", "statistics", "bestscore"), "620");
}

TEST(StatisticsStore, NothingStoredAndAResetReadAsNoGames) {
    MemorySettingsStore store;
    EXPECT_EQ(ReadStatistics(store), PlayerStatistics{});
    WriteStatistics(store, SampleStatistics());
    // An absent best score has to clear the stored 620, not merely be skipped when writing.
    WriteStatistics(store, PlayerStatistics{});
    EXPECT_EQ(ReadStatistics(store), PlayerStatistics{});
    EXPECT_FALSE(ReadStatistics(store).BestScore.has_value());
}

TEST(StatisticsStore, AHandEditedRecordIsMadeUsable) {
    MemorySettingsStore store;
    Set(store, "GamesWithPartners", "5");
    Set(store, "WinsWithPartners", "9");  // more wins than games
    Set(store, "GamesAlone", "-4");
    Set(store, "NilBids", "lots");
    // Made nils are capped by nil bids. "lots" is no number and reads as 0 bids, so these 3 become
    // 0 too.
    Set(store, "NilsMade", "3");
    Set(store, "BagsTaken", "99999999999");
    Set(store, "BestScore", "-50");
    Set(store, "WorstScore", "200");  // worse than the best
    const PlayerStatistics s = ReadStatistics(store);
    EXPECT_EQ(s.GamesWithPartners, 5);
    EXPECT_EQ(s.WinsWithPartners, 5);
    EXPECT_EQ(s.GamesAlone, 0);
    EXPECT_EQ(s.NilBids, 0);
    EXPECT_EQ(s.NilsMade, 0);
    EXPECT_EQ(s.BagsTaken, 0);  // too large for a number: no count
    // The two scores were stored the wrong way round, -50 as best and 200 as worst, and are
    // swapped on reading.
    EXPECT_EQ(s.BestScore, 200);
    EXPECT_EQ(s.WorstScore, -50);
}

TEST(StatisticsStore, OneScoreAloneStandsForBoth) {
    MemorySettingsStore store;
    Set(store, "WorstScore", "140");
    EXPECT_EQ(ReadStatistics(store).BestScore, 140);
    EXPECT_EQ(ReadStatistics(store).WorstScore, 140);
}

TEST(StatisticsStore, CountsStayWithinTheirLimit) {
    MemorySettingsStore store;
    Set(store, "BagsTaken", std::to_string(kMostCounted));
    Set(store, "GamesAlone", std::to_string(kMostCounted));
    Set(store, "WinsAlone", std::to_string(kMostCounted));
    // The counts already stand at the limit, so one more won game must leave them there instead of
    // going past it.
    WriteStatistics(store, AddGame(ReadStatistics(store), {false, true, 10, 0, 0, 0, 0, 13}));
    EXPECT_EQ(ReadStatistics(store).BagsTaken, kMostCounted);
    EXPECT_EQ(ReadStatistics(store).GamesAlone, kMostCounted);
    EXPECT_EQ(ReadStatistics(store).WinsAlone, kMostCounted);
}

// The recorder, hand by hand, as the table reports them.
class Recorder : public testing::Test {
  protected:
    // A hand in which the player (seat 1) bid nil and took `caught` tricks,
    // which the house rules count as bags.
    void Hand(int caught, bool gameOver) {
        state.Tally[1].Bid = "NIL";
        state.Tally[1].Caught = caught;
        state.Tally[2].Bid = "4";
        state.Tally[2].Caught = 4;
        // Score and bags run on through the game, while bid and caught describe this hand alone.
        // Two hands therefore give the score of 200 expected below.
        state.Tally[1].Score += 100;
        state.Tally[1].Bags += caught;
        state.GameOver = gameOver;
        recorder.HandReported(state);
    }

    MemorySettingsStore store;
    // Built from `store`, so it must stay declared after it.
    StatisticsRecorder recorder{store};
    GameState state;
};

TEST_F(Recorder, AGameCountsOnceWhenItsLastHandIsReported) {
    Hand(0, false);
    // A hand in a game still going on changes no statistics; its nil is held back until the game
    // ends.
    EXPECT_EQ(ReadStatistics(store), PlayerStatistics{});
    Hand(1, true);
    Hand(0, true);  // reported again: the game is already counted
    const PlayerStatistics s = ReadStatistics(store);
    EXPECT_EQ(s.GamesWithPartners, 1);
    EXPECT_EQ(s.WinsWithPartners, 1);
    EXPECT_EQ(s.BestScore, 200);
    // Both hands bid nil, but the second took a trick: 2 bid, 1 made, 1 bag. The repeated report
    // adds nothing to any of them.
    EXPECT_EQ(s.NilBids, 2);
    EXPECT_EQ(s.NilsMade, 1);
    EXPECT_EQ(s.BagsTaken, 1);
}

TEST_F(Recorder, AnAbandonedGameAddsNothingToTheNext) {
    Hand(0, false);
    recorder.StartOver();  // restarted, left or disconnected
    state = GameState{};
    Hand(0, true);
    EXPECT_EQ(ReadStatistics(store).NilBids, 1);
    EXPECT_EQ(ReadStatistics(store).GamesWithPartners, 1);

    // Here the game before was finished, so starting over must keep what it added and let the next
    // game count: 1 + 1 games and 1 + 1 nils.
    recorder.StartOver();
    state = GameState{};
    Hand(2, true);
    EXPECT_EQ(ReadStatistics(store).GamesWithPartners, 2);
    EXPECT_EQ(ReadStatistics(store).NilBids, 2);
}

// A game left at a joined table is taken up by the next copy of the program
// only at that host's table, in the game whose first hands were those stored.
TEST_F(Recorder, AnUnfinishedGameIsTakenUpOnlyWhereItWasLeft) {
    state.Client.Phase = ClientState::Seated;
    state.Seats[1].Name = "ann";
    state.PartnershipHistory = "     100 (NIL/4)     -40 (4/4)\r\n";
    Hand(0, false);
    ASSERT_TRUE(ReadUnfinishedGame(store));
    EXPECT_EQ(ReadUnfinishedGame(store)->Hands, 1);

    struct Return {
        std::string host;
        std::string firstLine;
        int nilBids;  // counted at the end of the game
    };
    // The stored hand holds one nil and the last report adds another. Same host and same first
    // line give 1 + 1 = 2; another host or another first line drops the stored nil and leaves 1.
    for (const Return& back : {Return{"ann", "     100 (NIL/4)     -40 (4/4)", 2},
                               Return{"bob", "     100 (NIL/4)     -40 (4/4)", 1},
                               Return{"ann", "     -40 (4/4)     100 (NIL/4)", 1}}) {
        MemorySettingsStore copy;
        WriteUnfinishedGame(copy, *ReadUnfinishedGame(store));
        StatisticsRecorder next(copy);
        // Starting over in a fresh recorder must not lose the stored game, or the first case would
        // count 1.
        next.StartOver();
        GameState later = state;
        later.Seats[1].Name = back.host;
        later.PartnershipHistory = back.firstLine + "\r\n     100 (NIL/4)     -40 (4/4)\r\n";
        later.GameOver = true;
        next.HandReported(later);
        EXPECT_EQ(ReadStatistics(copy).NilBids, back.nilBids) << back.host << back.firstLine;
        // Once the game is over nothing may be left to take up, whether the stored hands were used
        // or dropped.
        EXPECT_FALSE(ReadUnfinishedGame(copy));
    }
}

TEST_F(Recorder, ASpectatorsGamesDoNotCount) {
    state.MySeat = 7;
    Hand(0, true);
    EXPECT_EQ(ReadStatistics(store), PlayerStatistics{});
}

}  // namespace
}  // namespace trumbello
