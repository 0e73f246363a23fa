/*
 * Checks how finished games become a player's statistics. A table of cases builds a final
 * GameState, passes it through AddHand and then FinishGame for one seat, and compares the
 * resulting GameRecord. The later tests add such records up with AddGame, and call AddHand for two
 * hands of one game. Records and statistics are passed in and returned, so each step has to take
 * the result of the one before.
 */
#include "stats/player_statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/game_state.h"

namespace trumbello {
namespace {

// One last hand and the final scores, bags and bag penalties paid (a limit
// of 10 bags), seen from the player at `seat`.
struct FinishedGameCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // Decides how the places below are read: by side with partners, by single seat without.
    bool partners;
    // Counted from 1. With partners seats 1 and 2 share one side, seats 3 and 4 the other.
    int seat;
    // Bids are text, as in the tally: a number, "NIL" or "Blind Nil". Only the bid of the player's
    // own seat counts towards the nils: a player in seat 1 gets none from a partner's "NIL".
    std::array<const char*, 4> bids;  // seats 1..4
    // Tricks taken in the last hand, 13 in all in every case. They decide whether a nil was made:
    // 0 makes it, while the 2 of seat 3 in the failed nil leaves one bid and none made.
    std::array<int, 4> caught;
    // Seat 2 therefore has to read place 1 and seat 4 place 3, as their own places hold 0: the
    // blind nil in seat 4 expects 500. A win needs a strictly higher score than the rivals, so
    // -260 against -260 and 505 against 505 are both expected as not won.
    std::array<int, 4> scores;  // with partners: Blue in seat 1, Red in seat 3
    // Bags still standing at the end, kept in the same places as the scores. The other side's
    // never count: the blind nil in seat 4 expects 0 bags although the first side has 5.
    std::array<int, 4> bags;
    // Each penalty stands for a full limit of bags no longer among those above. Two penalties and
    // 3 bags give 2 * 10 + 3 = 23; alone, one penalty and 2 bags give 12.
    std::array<int, 4> penalties;
    // Filled by position, so the order of GameRecord's fields matters: swapping two counts there
    // would still compile.
    GameRecord expected;
};

// Turns a row of the table into the state the statistics read. Fields not set here keep
// GameState's defaults.
GameState StateOf(const FinishedGameCase& c) {
    GameState state;
    state.Rules.PlayWithPartners = c.partners ? 1 : 0;
    // Needed to turn paid penalties back into bags; the expected counts of 23 and 12 rest on it.
    state.Rules.BagLimit = 10;
    for (int seat = 1; seat <= 4; ++seat) {
        // The tally is indexed by seat from 1, the arrays of the case from 0.
        const auto i = static_cast<std::size_t>(seat - 1);
        state.Tally[seat].Bid = c.bids[i];
        state.Tally[seat].Caught = c.caught[i];
        state.Tally[seat].Score = c.scores[i];
        state.Tally[seat].Bags = c.bags[i];
        state.Tally[seat].Penalties = c.penalties[i];
    }
    state.GameOver = true;
    return state;
}

class FinishedGame : public testing::TestWithParam<FinishedGameCase> {};

TEST_P(FinishedGame, AddsWhatThePlayersSideDid) {
    const FinishedGameCase& c = GetParam();
    const GameState state = StateOf(c);
    // Starts from an empty record, so the nil counts come from this one hand alone. The seat is
    // passed to both calls and must be the same, or the hand and the result would belong to
    // different players.
    const GameRecord game = FinishGame(AddHand(GameRecord{}, state, c.seat), state, c.seat);
    // Compares the whole record, so a field the case leaves out must keep its default value.
    EXPECT_EQ(game, c.expected);
}

// GameRecord: partners, won, final score, nil bids, nils made, blind nil bids,
// blind nils made, bags.
INSTANTIATE_TEST_SUITE_P(Statistics, FinishedGame,
                         testing::Values(FinishedGameCase{"BlueWinsWithOvertricks",
                                                          true,
                                                          1,
                                                          {"4", "3", "5", "2"},
                                                          {5, 4, 3, 1},
                                                          {510, 0, 300, 0},
                                                          {2, 0, 0, 0},
                                                          {0, 0, 0, 0},
                                                          {true, true, 510, 0, 0, 0, 0, 2}},
                                         FinishedGameCase{"PartnerOfTheHostLosesWithANilMade",
                                                          true,
                                                          2,
                                                          {"4", "NIL", "5", "3"},
                                                          {6, 0, 5, 2},
                                                          {320, 0, 505, 0},
                                                          {2, 0, 7, 0},
                                                          {0, 0, 1, 0},
                                                          {true, false, 320, 1, 1, 0, 0, 2}},
                                         FinishedGameCase{"RedSeatFailsItsNilAndItsTricksAreBags",
                                                          true,
                                                          3,
                                                          {"4", "4", "NIL", "3"},
                                                          {4, 3, 2, 4},
                                                          {400, 0, 520, 0},
                                                          {0, 0, 3, 0},
                                                          {0, 0, 0, 0},
                                                          {true, true, 520, 1, 0, 0, 0, 3}},
                                         FinishedGameCase{"PaidPenaltiesCountTheirBags",
                                                          true,
                                                          3,
                                                          {"4", "4", "NIL", "3"},
                                                          {4, 3, 2, 4},
                                                          {400, 0, 520, 0},
                                                          {0, 0, 3, 0},
                                                          {0, 0, 2, 0},
                                                          {true, true, 520, 1, 0, 0, 0, 23}},
                                         FinishedGameCase{"BlindNilMadeByTheWestSeat",
                                                          true,
                                                          4,
                                                          {"4", "4", "5", "Blind Nil"},
                                                          {4, 4, 5, 0},
                                                          {300, 0, 500, 0},
                                                          {5, 0, 0, 0},
                                                          {1, 0, 0, 0},
                                                          {true, true, 500, 0, 0, 1, 1, 0}},
                                         FinishedGameCase{"SunkTeamsWithEqualScoresTie",
                                                          true,
                                                          1,
                                                          {"7", "6", "4", "4"},
                                                          {3, 2, 4, 4},
                                                          {-260, 0, -260, 0},
                                                          {0, 0, 0, 0},
                                                          {0, 0, 0, 0},
                                                          {true, false, -260, 0, 0, 0, 0, 0}},
                                         FinishedGameCase{"AloneTheHighestScoreWins",
                                                          false,
                                                          1,
                                                          {"3", "4", "2", "4"},
                                                          {5, 4, 2, 2},
                                                          {505, 300, 120, 410},
                                                          {2, 0, 0, 4},
                                                          {0, 0, 0, 1},
                                                          {false, true, 505, 0, 0, 0, 0, 2}},
                                         FinishedGameCase{"AloneSharingTheTopIsNoWin",
                                                          false,
                                                          2,
                                                          {"3", "4", "2", "4"},
                                                          {5, 4, 2, 2},
                                                          {505, 505, 120, 410},
                                                          {2, 0, 0, 4},
                                                          {0, 0, 0, 1},
                                                          {false, false, 505, 0, 0, 0, 0, 0}},
                                         FinishedGameCase{"AloneAPaidPenaltyCountsItsBags",
                                                          false,
                                                          4,
                                                          {"3", "4", "2", "Blind Nil"},
                                                          {5, 4, 2, 2},
                                                          {505, 300, 120, -90},
                                                          {2, 0, 0, 2},
                                                          {0, 0, 0, 1},
                                                          {false, false, -90, 0, 0, 1, 0, 12}}),
                         [](const testing::TestParamInfo<FinishedGameCase>& game) {
                             // Shows the case's name in the test list in place of a running
                             // number.
                             return game.param.name;
                         });

// Two games with partners and one alone, so that the games and wins are split by kind while
// scores, nils and bags run over both kinds.
TEST(PlayerStatistics, GamesAddUpByKindWithTheirBestAndWorstScores) {
    PlayerStatistics s;
    s = AddGame(s, {true, true, 510, 2, 1, 1, 1, 7});
    // A lost game still adds its nil bid and its bags, and its negative score becomes the worst.
    s = AddGame(s, {true, false, -120, 1, 0, 0, 0, 3});
    // Won alone with 230, between the other two scores, so it must move neither the best nor the
    // worst.
    s = AddGame(s, {false, true, 230, 0, 0, 1, 0, 4});
    PlayerStatistics expected;
    expected.GamesWithPartners = 2;
    expected.WinsWithPartners = 1;
    expected.GamesAlone = 1;
    expected.WinsAlone = 1;
    // Set by the first game, and must survive the two lower scores that follow.
    expected.BestScore = 510;
    expected.WorstScore = -120;
    // 2 + 1 + 0 over the three games; the one nil made comes from the first.
    expected.NilBids = 3;
    expected.NilsMade = 1;
    // 1 + 0 + 1: the blind nil of the game alone was bid but not made, so the count below stays at
    // 1.
    expected.BlindNilBids = 2;
    expected.BlindNilsMade = 1;
    // 7 + 3 + 4, the last field of each record.
    expected.BagsTaken = 14;
    EXPECT_EQ(s, expected);
}

// A game in which the player took decisions back counts only as such.
TEST(PlayerStatistics, AGameWithUndoIsCountedApart) {
    // An ordinary game first, so the test can tell statistics left untouched from empty ones.
    PlayerStatistics s = AddGame({}, {true, true, 510, 2, 1, 1, 1, 7});
    // Chosen to show if it were counted: 600 would be a new best score, and the win alone, the nil
    // and the 2 bags would each change a total.
    GameRecord undone{false, true, 600, 1, 1, 0, 0, 2};
    undone.Undone = true;
    // Added twice, so the count has to grow with each game and not merely be set.
    s = AddGame(AddGame(s, undone), undone);
    // The same ordinary game again: apart from the undo count, nothing may differ from it.
    PlayerStatistics expected = AddGame({}, {true, true, 510, 2, 1, 1, 1, 7});
    expected.GamesWithUndo = 2;
    EXPECT_EQ(s, expected);
}

// The record returned for the first hand is passed in with the second, which is how the counts run
// on through a game.
TEST(PlayerStatistics, HandsOfAGameAddUp) {
    GameState state;
    state.Tally[1].Bid = "NIL";
    // No trick taken, so this first nil is made.
    state.Tally[1].Caught = 0;
    // The partner's plain number, which must add nothing to the nil counts.
    state.Tally[2].Bid = "4";
    state.Tally[2].Caught = 5;
    GameRecord game = AddHand(GameRecord{}, state, 1);
    // The same state serves as the second hand: the bids stay, and one trick now breaks the nil.
    state.Tally[1].Caught = 1;
    state.Tally[2].Caught = 4;
    game = AddHand(game, state, 1);
    // Both hands bid nil, but only the first kept it.
    EXPECT_EQ(game.NilBids, 2);
    EXPECT_EQ(game.NilsMade, 1);
}

}  // namespace
}  // namespace trumbello
