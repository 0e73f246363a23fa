/*
 * Runs the driver through single hands and whole games and checks what the table and the connected
 * humans get to see. GameRunner carries a game along and records its stages and hand starters,
 * while the packet sink keeps what was sent. Some tests skip StartGame and set up one hand with
 * ResetHand and then StartHand, calling DriverPass themselves; it returns false when it waits for
 * a human or the game is over. Seats act in the order 1, 3, 2, 4 unless another seat leads, and
 * the stage goes from -1 for bidding, through -2 if cards are passed, to the number of tricks
 * done.
 */
#include "engine/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/bid_options.h"
#include "engine/bidding.h"
#include "engine/passing.h"
#include "engine/trick_play.h"
#include "support/game_runner.h"
#include "support/table_fixture.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using testing_support::GameRunner;
using testing_support::TableFixture;

// Keeps the packets' order, so a position found among the names also finds the packet; the passing
// test relies on this.
std::vector<std::string> Commands(const std::vector<GamePacket>& packets) {
    std::vector<std::string> commands;
    for (const GamePacket& p : packets) commands.push_back(p.Command);
    return commands;
}

TEST(Driver, FirstHandPacketsReachTheRemoteHumanInOrder) {
    TableFixture f;
    GameRunner runner(f);
    runner.StartGame();
    runner.RunGame();
    const auto commands = Commands(f.sink.PacketsTo(2));
    // TURN goes out before a human seat acts, here 1 and 2, while seats 3 and 4 show up just by
    // their BIDINFO or MOVE. ANI closes the trick.
    const std::vector<std::string> firstHand{"RESET", "HERE",    "TURN",    "BIDINFO", "BIDINFO",
                                             "TURN",  "BIDINFO", "BIDINFO", "TURN",    "MOVE",
                                             "MOVE",  "TURN",    "MOVE",    "MOVE",    "ANI"};
    // Guards begin() + 15 below, which would run past the end of a shorter list.
    ASSERT_GE(commands.size(), firstHand.size());
    EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 15), firstHand);

    const auto packets = f.sink.PacketsTo(2);
    EXPECT_EQ(packets[1].Params[0], "");  // a fresh deal
    const GamePacket& bidTurn = packets[2];
    EXPECT_EQ(bidTurn.Params[0], "1");
    EXPECT_EQ(bidTurn.Params[1], "57");
    // Param 7 is the stage: -1 here, and 0 in the play turn below.
    EXPECT_EQ(bidTurn.Params[7], "-1");
    EXPECT_EQ(bidTurn.Params[8], "1");
    EXPECT_EQ(bidTurn.Params[10], "1");
    EXPECT_EQ(bidTurn.Text, "1");
    const GamePacket& ownBidTurn = packets[5];
    EXPECT_EQ(ownBidTurn.Params[0], "2");
    EXPECT_EQ(ownBidTurn.Params[10], "0");  // the partner has bid: no blind team bid
    EXPECT_EQ(ownBidTurn.Params[12], "1");  // "TEN for 200" still allowed
    const GamePacket& playTurn = packets[8];
    EXPECT_EQ(playTurn.Params[0], "1");
    EXPECT_EQ(playTurn.Params[7], "0");
    EXPECT_EQ(playTurn.Params[8], "1");  // the first trick
    EXPECT_EQ(playTurn.Params[6], "1");
}

TEST(Driver, PacketsAreBuiltOnlyWhileAConnectedHumanCanReceiveThem) {
    TableFixture f;
    GameRunner runner(f);
    runner.StartGame();
    runner.RunUntil([&] { return f.state.Stage == HandStage::Tricks(1); });
    // Seat 2's human leaves and a computer plays on: nobody is connected.
    f.state.Seats[2].Kind = SeatKind::Computer;
    f.state.Seats[2].Connection = 0;
    // Counted after the seat has lost its connection, so that packets sent earlier do not matter.
    const std::size_t sent = f.sink.sent.size();
    runner.RunUntil([&] { return f.state.Stage == HandStage::Tricks(3); });
    EXPECT_EQ(f.sink.sent.size(), sent);

    // A spectator connects: every packet of the next trick reaches it again.
    f.state.Seats[5].Kind = SeatKind::Human;
    f.state.Seats[5].Connection = 5;
    // Seat 5 lies beyond the four playing seats and holds no cards of its own, so it is shown the
    // hand of the seat it watches.
    f.state.Seats[5].WatchedSeat = 3;
    runner.RunUntil([&] { return f.state.Stage == HandStage::Tricks(4); });
    const auto packets = f.sink.PacketsTo(5);
    std::map<std::string, int> counts;
    for (const GamePacket& p : packets) ++counts[p.Command];
    // From stage 3 to stage 4 is one trick: four cards, one ANI and then the watched hand.
    EXPECT_EQ(counts["MOVE"], 4);
    EXPECT_EQ(counts["ANI"], 1);
    // Also makes sure that packets is not empty before back() is used.
    ASSERT_EQ(counts["MYHAND"], 1);
    EXPECT_EQ(packets.back().Command, "MYHAND");
    for (int slot = 0; slot < kHandSize; ++slot) {
        // The packet mirrors the hand slot by slot, so the slots of cards already played are
        // compared too.
        EXPECT_EQ(packets.back().Params[static_cast<std::size_t>(slot)],
                  std::to_string(f.state.Hands[3][static_cast<std::size_t>(slot)]));
    }
}

TEST(Driver, WholePartnershipGameEndsWithAWinner) {
    TableFixture f;
    GameRunner runner(f);
    runner.StartGame();
    const int passes = runner.RunGame();
    ASSERT_EQ(f.state.RunState, RunState::Over) << "after " << passes << " passes";
    EXPECT_TRUE(f.state.GameOver);
    EXPECT_FALSE(DriverPass(f.table));  // idles once the game is over

    const auto packets = f.sink.PacketsTo(2);
    ASSERT_FALSE(packets.empty());
    int handPointsBlue = 0;
    int handPointsRed = 0;
    int hands = 0;
    int tricks = 0;
    for (const GamePacket& p : packets) {
        if (p.Command == "ANI") ++tricks;
        if (p.Command != "AFTER") continue;
        ++hands;
        // A side's points for a hand are the sum of two params: 8 and 10 for blue, 9 and 11 for
        // red.
        handPointsBlue += std::stoi(p.Params[8]) + std::stoi(p.Params[10]);
        handPointsRed += std::stoi(p.Params[9]) + std::stoi(p.Params[11]);
    }
    EXPECT_EQ(tricks, 13 * hands);
    // Seat 1 carries blue's score and seat 3 red's, so each must equal its hands added up.
    EXPECT_EQ(f.state.Tally[1].Score, handPointsBlue);
    EXPECT_EQ(f.state.Tally[3].Score, handPointsRed);
    EXPECT_EQ(Commands(packets).back(), "AFTER");  // the scores follow the result
    const auto winner = std::find_if(packets.begin(), packets.end(),
                                     [](const GamePacket& p) { return p.Command == "THEWINNER"; });
    ASSERT_NE(winner, packets.end());
    const int blue = f.state.Tally[1].Score;
    const int red = f.state.Tally[3].Score;
    // 1 stands for blue, 2 for red and 3 for a tie.
    EXPECT_EQ(winner->Params[0], blue > red ? "1" : red > blue ? "2" : "3");
    EXPECT_EQ(std::count(runner.stages.begin(), runner.stages.end(), -1), hands);
    // No cards are passed in this game, so the passing stage must not appear.
    EXPECT_EQ(std::count(runner.stages.begin(), runner.stages.end(), -2), 0);
}

TEST(Driver, HandsMoveThroughTheirStagesAndTheStarterMovesOn) {
    TableFixture f;
    GameRunner runner(f);
    runner.StartGame();
    runner.RunGame();
    // Five hands show the starter going round all four seats and coming back to seat 1.
    ASSERT_GE(runner.handStarters.size(), 5U);
    const std::vector<int> starters(runner.handStarters.begin(), runner.handStarters.begin() + 5);
    EXPECT_EQ(starters, (std::vector<int>{1, 3, 2, 4, 1}));
    // One hand has fifteen stages, -1 and 0 to 13; the sixteenth entry is the next hand's bidding.
    ASSERT_GE(runner.stages.size(), 16U);
    std::vector<int> firstHand(runner.stages.begin(), runner.stages.begin() + 15);
    std::vector<int> expected{-1};
    for (int stage = 0; stage <= 13; ++stage) expected.push_back(stage);
    EXPECT_EQ(firstHand, expected);
    EXPECT_EQ(runner.stages[15], -1);
}

TEST(Driver, IndividualGameEndsForEverybody) {
    TableFixture f;
    f.state.Rules = ForcePartnerRules(HouseRules{.PlayWithPartners = 0, .TargetScore = 200});
    GameRunner runner(f);
    runner.StartGame();
    runner.RunGame();
    ASSERT_EQ(f.state.RunState, RunState::Over);
    const auto packets = f.sink.PacketsTo(2);
    const auto winner = std::find_if(packets.begin(), packets.end(),
                                     [](const GamePacket& p) { return p.Command == "THEWINNER"; });
    ASSERT_NE(winner, packets.end());
    // Without partners the packet carries 4, outside the 1 to 3 of a partnership game.
    EXPECT_EQ(winner->Params[0], "4");
    const auto top = std::max({f.state.Tally[1].Score, f.state.Tally[2].Score,
                               f.state.Tally[3].Score, f.state.Tally[4].Score});
    EXPECT_GE(top, 200);
}

TEST(Driver, PassingComesBetweenBiddingAndPlay) {
    TableFixture f;
    f.state.Rules = TestRules(f.state.Rules).Passing(2).Target(100);
    GameRunner runner(f);
    runner.StartGame();
    runner.RunGame();
    ASSERT_EQ(f.state.RunState, RunState::Over);
    ASSERT_GE(runner.stages.size(), 3U);
    EXPECT_EQ(std::vector<int>(runner.stages.begin(), runner.stages.begin() + 3),
              (std::vector<int>{-1, -2, 0}));
    const auto commands = Commands(f.sink.PacketsTo(2));
    const auto lookie = std::find(commands.begin(), commands.end(), "LOOKIE");
    ASSERT_NE(lookie, commands.end());
    // The step back to lookie - 1 needs a packet in front of it.
    ASSERT_NE(lookie, commands.begin());
    EXPECT_EQ(*(lookie - 1), "HERE");  // the hand after the exchange comes first
    const auto packets = f.sink.PacketsTo(2);
    // Param 0 tells this HERE from the one that brings a fresh deal.
    EXPECT_EQ(packets[static_cast<std::size_t>(lookie - commands.begin()) - 1].Params[0], "9999");
}

TEST(Driver, TeamBidCopiedToAHumanSendsNoTurn) {
    TableFixture f;
    GameRunner runner(f);
    // Sets up one hand without StartGame, so that the test itself can make seat 1's bid.
    f.state.HandStarter = 1;
    ResetHand(f.table);
    StartHand(f.table);
    DriverPass(f.table);  // seat 1's bidding turn
    ASSERT_TRUE(LocalBid(f.table, BidButton::BlindMoon, ""));
    // Runs until the driver needs a human. Seat 2's bid is already made, so the first stop is the
    // opening turn of play.
    while (DriverPass(f.table)) {
    }
    EXPECT_EQ(f.state.Tally[2].Bid, "Blind Moon");
    const auto commands = Commands(f.sink.PacketsTo(2));
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "TURN"), 2);  // seat 1's, then play
    EXPECT_EQ(f.state.Stage, HandStage::Tricks(0));
}

TEST(Driver, TakeoverHandsTheTurnToTheComputer) {
    TableFixture f;
    GameRunner runner(f);
    f.state.HandStarter = 2;
    ResetHand(f.table);
    f.state.CurrentSeat = 2;
    StartHand(f.table);
    EXPECT_FALSE(DriverPass(f.table));  // waits for seat 2's bid
    f.state.Seats[2].Kind = SeatKind::Computer;
    // The driver is already waiting on this seat; the flag marks the running turn as one for the
    // computer and is cleared once it has bid.
    f.state.Seats[2].Takeover = true;
    EXPECT_TRUE(DriverPass(f.table));
    // 3 is the computer's own choice, not a value set up here, so a change to its bidding can move
    // it.
    EXPECT_EQ(f.state.Tally[2].Bid, "3");
    EXPECT_FALSE(f.state.Seats[2].Takeover);
}

TEST(Driver, HighBidderLeadsTheFirstTrick) {
    TableFixture f;
    // Seat 1 starts the hand, so a lead by seat 2 can be put down to this rule.
    f.state.Rules.HighBidderLeads = 1;
    GameRunner runner(f);
    f.state.HandStarter = 1;
    ResetHand(f.table);
    StartHand(f.table);
    // The limit of fifty passes lets a stuck driver fail the checks below instead of looping
    // forever.
    for (int i = 0; i < 50 && !f.state.Stage.InPlay(); ++i) {
        // False during bidding means that a human is awaited: seat 1 then bids through the local
        // panel and seat 2 as a client.
        if (!DriverPass(f.table) && f.state.Stage.IsBidding()) {
            if (f.state.CurrentSeat == 1) {
                ASSERT_TRUE(LocalBid(f.table, BidButton::Bid, "2"));
            } else if (f.state.CurrentSeat == 2) {
                ASSERT_TRUE(HandleClientBid(f.table, 2, "5"));
            }
        }
    }
    EXPECT_EQ(f.state.Stage, HandStage::Tricks(0));
    EXPECT_EQ(f.state.TrickLeader, 2);  // 2, 3, 5, 3: seat 2 bid most
    EXPECT_EQ(f.state.CurrentSeat, 2);
}

}  // namespace
}  // namespace trumbello
