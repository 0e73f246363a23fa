/*
 * Plays whole games with computer players and checks their decisions against the rules while the
 * game runs. CheckedComputer wraps SpadesComputer and compares the table before and after a
 * decision. The driver asks it for the computer seats, while AnswerSeatOne stands in for the local
 * player whenever the driver has nothing to do. The test repeats this until the game is over or a
 * pass limit is reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/computer_bid.h"
#include "ai/spades_computer.h"
#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/passing.h"
#include "engine/seats.h"
#include "engine/trick_play.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

// Zero and negative values both count as empty, so unused and played slots are treated alike.
int EmptySlots(const HandArray& hand) {
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [](Card c) { return c <= 0; }));
}

// The computer players of a whole game, each decision checked against the
// rules as it is made: a held, legal card; passes that reach the partner.
class CheckedComputer : public ComputerPlayer {
  public:
    std::string Bid(Table& table) override {
        const std::string bid = spades_.Bid(table);
        // The empty check comes first because all_of holds for an empty text, and stoi would then
        // throw.
        const bool numeric = !bid.empty() && std::all_of(bid.begin(), bid.end(), ::isdigit);
        EXPECT_TRUE(bid == "NIL" || (numeric && std::stoi(bid) >= 1 && std::stoi(bid) <= 13))
            << bid;
        return bid;
    }

    void PlayCard(Table& table) override {
        // A copy, because PlayCard changes the table in place and the checks need the hand and
        // trick as they were.
        GameState before = table.State;
        const int seat = before.CurrentSeat;
        spades_.PlayCard(table);
        const GameState& after = table.State;
        const Card card = after.TrickCards[seat];
        EXPECT_NE(std::find(before.Hands[seat].begin(), before.Hands[seat].end(), card),
                  before.Hands[seat].end())
            << "seat " << seat << " played " << card << ", which it did not hold";
        // Legality is judged on the old state, in which the card is not yet on the table.
        EXPECT_TRUE(IsLegalCard(before, card)) << "seat " << seat << " played " << card;
        // Exactly one more slot is empty, so no other card was lost and the played one did not
        // stay in the hand.
        EXPECT_EQ(EmptySlots(after.Hands[seat]), EmptySlots(before.Hands[seat]) + 1);
        EXPECT_EQ(after.CurrentSeat, NextSeat(seat));
        EXPECT_TRUE(after.TurnDone);
        ++cardsPlayed;
    }

    void Pass(Table& table) override {
        const int seat = table.State.CurrentSeat;
        spades_.Pass(table);
        const auto& received = table.State.ReceivedCards[table.State.Partner(seat)];
        // Received cards are counted from slot 1, in the partner's row.
        for (int k = 1; k <= table.State.Rules.PassCount; ++k) EXPECT_GT(received[k], 0);
        ++passes;
    }

    int cardsPlayed = 0;
    int passes = 0;

  private:
    SpadesComputer spades_;
};

// Seat 1 is the host's own player; the test answers its turns with the
// computer's bid, a pass of its slots 1..N and the first legal card.
void AnswerSeatOne(Table& table) {
    GameState& state = table.State;
    // Comes before the seat check, so received cards are confirmed whichever seat is to act; no
    // slots are chosen for that.
    if (state.ReceivedShown) PressPassButton(table, {});
    if (state.CurrentSeat != 1) return;
    if (state.Stage.IsBidding() && state.Tally[1].Bid.empty()) {
        const std::string bid = ComputerBid(state);
        // A failed assertion leaves only this function; the game loop sees it through
        // HasFatalFailure and stops.
        ASSERT_TRUE(bid == "NIL" ? LocalBid(table, BidButton::Nil, "")
                                 : LocalBid(table, BidButton::Bid, bid));
    } else if (state.Stage.IsPassing()) {
        std::vector<int> slots;
        for (int slot = 1; slot <= state.Rules.PassCount; ++slot) slots.push_back(slot);
        PressPassButton(table, slots);
    } else if (state.Stage.InPlay() && state.LocalTurn) {
        PlayFirstLegalCard(table);
    }
}

struct GameCase {
    std::string name;
    HouseRules rules;
    std::uint64_t seed;
};

void PrintTo(const GameCase& game, std::ostream* out) {
    *out << game.name;
}

class SelfPlay : public testing::TestWithParam<GameCase> {};

TEST_P(SelfPlay, WholeGameWithCheckedDecisions) {
    testing_support::TableFixture f(GetParam().seed);
    CheckedComputer computer;
    // The fixture supplies the other parts, but the table gets the checked computer.
    Table table{f.view, f.sink, f.prompts, f.rng, computer};
    table.State = f.state;
    // Set after the state is copied, which would otherwise overwrite the rules.
    table.State.Rules = ForcePartnerRules(GetParam().rules);
    table.State.HandStarter = 1;
    ResetHand(table);
    StartHand(table);
    testing::internal::CaptureStderr();  // the decision trace of the whole game
    int passes = 0;
    // The limit ends a game that makes no progress, and the RunState check below then fails.
    while (table.State.RunState != RunState::Over && passes < 200000 && !HasFatalFailure()) {
        ++passes;
        if (!DriverPass(table) && table.State.RunState == RunState::Running) AnswerSeatOne(table);
    }
    // Ends the capture and drops its text, so the next case can start its own.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(table.State.RunState, RunState::Over) << "after " << passes << " passes";
    EXPECT_GT(computer.cardsPlayed, 0);
    // Passes must occur exactly when the rules have passing on.
    EXPECT_EQ(computer.passes > 0, table.State.Rules.PassingOn == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SelfPlay,
    testing::Values(GameCase{"Partners", HouseRules{.TargetScore = 300}, 11},
                    GameCase{"PartnersPassingJokersMinimumBid",
                             HouseRules{.UseJokers = 1,
                                        .MinimumTeamBidOn = 1,
                                        .MinimumTeamBid = 5,
                                        .TargetScore = 300,
                                        .PassingOn = 1,
                                        .PassCount = 3},
                             12},
                    GameCase{"WithoutPartners",
                             HouseRules{.PlayWithPartners = 0, .TargetScore = 200}, 13}),
    [](const testing::TestParamInfo<GameCase>& game) { return game.param.name; });

}  // namespace
}  // namespace trumbello
