/*
 * Fills a table with traces of a game, resets it, and checks which values go and which stay.
 * Seats, hands, trick, scores and game flags are emptied, while the port, the spectator setting
 * and the house rules survive, since a player would expect them to hold for the next table.
 */
#include <gtest/gtest.h>

#include "engine/table_reset.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

TEST(ResetTableState, EmptiesTheTableAndKeepsWhatBelongsToTheProgram) {
    testing_support::TableFixture t;
    t.MakeRemoteHuman(6);
    t.GiveHand(2, {5, 6});
    t.state.Tally[3].Score = 120;
    t.state.TrickCards[4] = 17;
    t.state.GameStarted = true;
    t.state.WatchingClosed = true;
    t.state.IndividualHistory = "line";
    t.state.TablePort = 7020;
    t.state.HideFromSpectators = true;
    t.state.Rules.TargetScore = 300;

    ResetTableState(t.state);

    EXPECT_FALSE(t.state.Hosting);
    EXPECT_EQ(t.state.MySeat, 0);
    EXPECT_FALSE(t.state.GameStarted);
    EXPECT_FALSE(t.state.WatchingClosed);
    EXPECT_EQ(t.state.IndividualHistory, "");
    EXPECT_EQ(t.state.Tally[3].Score, 0);
    // Seats are checked up to kMaxSeats because spectators such as seat 6 must be freed too; cards
    // exist only for the player seats.
    for (int seat = 1; seat <= kMaxSeats; ++seat) {
        EXPECT_EQ(t.state.Seats[seat].Kind, SeatKind::Free);
        EXPECT_EQ(t.state.Seats[seat].Connection, 0);
    }
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        // An empty trick place and an empty hand slot are marked by two different constants, so
        // neither check can stand in for the other.
        EXPECT_EQ(t.state.TrickCards[seat], kNoCard);
        for (const Card card : t.state.Hands[seat]) EXPECT_EQ(card, kGoneCard);
    }
    EXPECT_EQ(t.state.TablePort, 7020);
    EXPECT_TRUE(t.state.HideFromSpectators);
    EXPECT_EQ(t.state.Rules.TargetScore, 300);
}

}  // namespace
}  // namespace trumbello
