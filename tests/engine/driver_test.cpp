#include "engine/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/bid_options.h"
#include "engine/bidding.h"
#include "engine/passing.h"
#include "engine/trick_play.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::TableFixture;

// Plays the host's own seat 1 through the local input functions and seat 2 as a
// remote human that answers the "TURN" packets it receives through the host's
// client handlers. Seats 3 and 4 are the stand-in computers.
class GameRunner {
  public:
    explicit GameRunner(TableFixture& f) : f_(f) { f_.MakeRemoteHuman(2); }

    void StartGame() {
        f_.state.HandStarter = 1;
        f_.state.GameOver = false;
        ResetHand(f_.table);
        StartHand(f_.table);
    }

    // Runs passes, answering the humans whenever the table waits, until the
    // game is over. Returns the number of passes.
    int RunGame() {
        int passes = 0;
        while (f_.state.RunState != RunState::Over && passes < 200000) {
            ++passes;
            RecordStage();
            if (!DriverPass(f_.table) && f_.state.RunState == RunState::Running) AnswerHumans();
        }
        return passes;
    }

    std::vector<int> stages;        // each distinct stage in order
    std::vector<int> bidOrder;      // seats in bidding order, every hand
    std::vector<int> handStarters;  // HandStarter of every hand

  private:
    void RecordStage() {
        if (stages.empty() || stages.back() != f_.state.Stage) {
            stages.push_back(f_.state.Stage);
            if (f_.state.Stage == -1) handStarters.push_back(f_.state.HandStarter);
        }
    }

    void AnswerHumans() {
        GameState& state = f_.state;
        if (state.ReceivedShown) PressPassButton(f_.table, {});
        if (state.CurrentSeat == 1) AnswerLocal();
        if (state.CurrentSeat == 2) AnswerRemote();
    }

    void AnswerLocal() {
        GameState& state = f_.state;
        if (state.Stage == -1 && f_.view.bidPanelOpened > localBids_) {
            ++localBids_;
            bidOrder.push_back(1);
            ASSERT_TRUE(LocalBid(f_.table, BidButton::Bid, "3"));
        } else if (state.Stage == -2 && f_.view.passButton.starts_with("Pass")) {
            std::vector<int> slots;
            for (int slot = 0;
                 slot < kHandSize && static_cast<int>(slots.size()) < state.Rules.PassCount;
                 ++slot) {
                if (state.Hands[1][slot] > 0) slots.push_back(slot);
            }
            PressPassButton(f_.table, slots);
        } else if (state.Stage >= 0 && state.LocalTurn) {
            PlayFirstLegalCard(f_.table);
        }
    }

    void AnswerRemote() {
        const auto packets = f_.sink.PacketsTo(2);
        const auto turn = std::find_if(packets.rbegin(), packets.rend(),
                                       [](const GamePacket& p) { return p.Command == "TURN"; });
        ASSERT_NE(turn, packets.rend());
        ASSERT_EQ(turn->Params[0], "2");
        const std::string mode = turn->Params[7];
        GameState& state = f_.state;
        if (mode == "-1") {
            bidOrder.push_back(2);
            const auto offered = BidOptionsFor(state, 2).Offered();
            const bool four = std::find(offered.begin(), offered.end(), "4") != offered.end();
            ASSERT_TRUE(HandleClientBid(f_.table, 2, four ? "4" : offered.front()));
        } else if (mode == "-2") {
            std::vector<Card> cards;
            for (const Card c : state.Hands[2]) {
                if (c > 0 && static_cast<int>(cards.size()) < state.Rules.PassCount) {
                    cards.push_back(c);
                }
            }
            ASSERT_TRUE(HandleClientPass(f_.table, 2, cards));
        } else {
            const HandArray& hand = state.Hands[2];
            const auto card = std::find_if(hand.begin(), hand.end(),
                                           [&](Card c) { return IsLegalCard(state, c) == 1; });
            ASSERT_NE(card, hand.end());
            ASSERT_TRUE(HandleClientMove(f_.table, 2, *card));
        }
    }

    TableFixture& f_;
    int localBids_ = 0;
};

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
    const std::vector<std::string> firstHand{"RESET", "HERE",    "TURN",    "BIDINFO", "BIDINFO",
                                             "TURN",  "BIDINFO", "BIDINFO", "TURN",    "MOVE",
                                             "MOVE",  "TURN",    "MOVE",    "MOVE",    "ANI"};
    ASSERT_GE(commands.size(), firstHand.size());
    EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 15), firstHand);

    const auto packets = f.sink.PacketsTo(2);
    EXPECT_EQ(packets[1].Params[0], "");  // a fresh deal
    const GamePacket& bidTurn = packets[2];
    EXPECT_EQ(bidTurn.Params[0], "1");
    EXPECT_EQ(bidTurn.Params[1], "57");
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

TEST(Driver, WholePartnershipGameEndsWithAWinner) {
    TableFixture f;
    GameRunner runner(f);
    runner.StartGame();
    const int passes = runner.RunGame();
    ASSERT_EQ(f.state.RunState, RunState::Over) << "after " << passes << " passes";
    EXPECT_TRUE(f.state.GameOver);
    EXPECT_FALSE(DriverPass(f.table));  // idles once the game is over

    const auto packets = f.sink.PacketsTo(2);
    int handPointsBlue = 0;
    int handPointsRed = 0;
    int hands = 0;
    int tricks = 0;
    for (const GamePacket& p : packets) {
        if (p.Command == "ANI") ++tricks;
        if (p.Command != "AFTER") continue;
        ++hands;
        handPointsBlue += std::stoi(p.Params[8]) + std::stoi(p.Params[10]);
        handPointsRed += std::stoi(p.Params[9]) + std::stoi(p.Params[11]);
    }
    EXPECT_EQ(tricks, 13 * hands);
    EXPECT_EQ(f.state.Tally[1].Score, handPointsBlue);
    EXPECT_EQ(f.state.Tally[3].Score, handPointsRed);
    EXPECT_EQ(Commands(packets).back(), "AFTER");  // the scores follow the result
    const auto winner = std::find_if(packets.begin(), packets.end(),
                                     [](const GamePacket& p) { return p.Command == "THEWINNER"; });
    ASSERT_NE(winner, packets.end());
    const int blue = f.state.Tally[1].Score;
    const int red = f.state.Tally[3].Score;
    EXPECT_EQ(winner->Params[0], blue > red ? "1" : red > blue ? "2" : "3");
    EXPECT_EQ(std::count(runner.stages.begin(), runner.stages.end(), -1), hands);
    EXPECT_EQ(std::count(runner.stages.begin(), runner.stages.end(), -2), 0);
}

TEST(Driver, HandsMoveThroughTheirStagesAndTheStarterMovesOn) {
    TableFixture f;
    GameRunner runner(f);
    runner.StartGame();
    runner.RunGame();
    ASSERT_GE(runner.handStarters.size(), 4U);
    const std::vector<int> starters(runner.handStarters.begin(), runner.handStarters.begin() + 5);
    EXPECT_EQ(starters, (std::vector<int>{1, 3, 2, 4, 1}));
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
    EXPECT_EQ(winner->Params[0], "4");
    const auto top = std::max({f.state.Tally[1].Score, f.state.Tally[2].Score,
                               f.state.Tally[3].Score, f.state.Tally[4].Score});
    EXPECT_GE(top, 200);
}

TEST(Driver, PassingComesBetweenBiddingAndPlay) {
    TableFixture f;
    f.state.Rules.PassingOn = 1;
    f.state.Rules.PassCount = 2;
    f.state.Rules.TargetScore = 100;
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
    EXPECT_EQ(*(lookie - 1), "HERE");  // the hand after the exchange comes first
    const auto packets = f.sink.PacketsTo(2);
    EXPECT_EQ(packets[static_cast<std::size_t>(lookie - commands.begin()) - 1].Params[0], "9999");
}

TEST(Driver, TeamBidCopiedToAHumanSendsNoTurn) {
    TableFixture f;
    GameRunner runner(f);
    f.state.HandStarter = 1;
    ResetHand(f.table);
    StartHand(f.table);
    DriverPass(f.table);  // seat 1's bidding turn
    ASSERT_TRUE(LocalBid(f.table, BidButton::BlindMoon, ""));
    while (DriverPass(f.table)) {
    }
    EXPECT_EQ(f.state.Tally[2].Bid, "Blind Moon");
    const auto commands = Commands(f.sink.PacketsTo(2));
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "TURN"), 2);  // seat 1's, then play
    EXPECT_EQ(f.state.Stage, 0);
}

TEST(Driver, TakeoverHandsTheTurnToTheComputer) {
    TableFixture f;
    GameRunner runner(f);
    f.state.HandStarter = 2;
    ResetHand(f.table);
    f.state.CurrentSeat = 2;
    StartHand(f.table);
    EXPECT_FALSE(DriverPass(f.table));  // waits for seat 2's bid
    f.state.Seats[2].Kind = std::string(kComputer);
    f.state.Seats[2].Takeover = true;
    EXPECT_TRUE(DriverPass(f.table));
    EXPECT_EQ(f.state.Tally[2].Bid, "3");
    EXPECT_FALSE(f.state.Seats[2].Takeover);
}

TEST(Driver, HighBidderLeadsTheFirstTrick) {
    TableFixture f;
    f.state.Rules.HighBidderLeads = 1;
    GameRunner runner(f);
    f.state.HandStarter = 1;
    ResetHand(f.table);
    StartHand(f.table);
    for (int i = 0; i < 50 && f.state.Stage < 0; ++i) {
        if (!DriverPass(f.table) && f.state.Stage == -1) {
            if (f.state.CurrentSeat == 1) {
                ASSERT_TRUE(LocalBid(f.table, BidButton::Bid, "2"));
            } else if (f.state.CurrentSeat == 2) {
                ASSERT_TRUE(HandleClientBid(f.table, 2, "5"));
            }
        }
    }
    EXPECT_EQ(f.state.Stage, 0);
    EXPECT_EQ(f.state.TrickLeader, 2);  // 2, 3, 5, 3: seat 2 bid most
    EXPECT_EQ(f.state.CurrentSeat, 2);
}

}  // namespace
}  // namespace trumbello
