/*
 * Drives a hosted table through whole games by alternating driver passes with answers for the two
 * human seats. RunUntil calls DriverPass, and when that returns false while the table is running,
 * it answers for the current seat. The answers go through the engine's own input functions, so the
 * next pass works on the state they leave. StartGame sets up the first hand and comes before the
 * run.
 */
#include "support/game_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/bid_options.h"
#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/passing.h"
#include "engine/trick_play.h"

namespace trumbello::testing_support {

GameRunner::GameRunner(TableFixture& fixture) : f_(fixture) {
    f_.MakeRemoteHuman(2);
}

void GameRunner::StartGame() {
    f_.state.HandStarter = 1;
    f_.state.GameOver = false;
    ResetHand(f_.table);
    StartHand(f_.table);
}

int GameRunner::RunUntil(const std::function<bool()>& stop) {
    int passes = 0;
    while (f_.state.RunState != RunState::Over && passes < 200000 && !stop()) {
        ++passes;
        // Noted before the pass, so a stage both entered and left within one pass does not appear
        // in `stages`.
        RecordStage();
        if (!DriverPass(f_.table) && f_.state.RunState == RunState::Running) AnswerHumans();
    }
    return passes;
}

void GameRunner::RecordStage() {
    if (stages.empty() || stages.back() != f_.state.Stage.Number()) {
        stages.push_back(f_.state.Stage.Number());
        if (f_.state.Stage.IsBidding()) handStarters.push_back(f_.state.HandStarter);
    }
}

void GameRunner::AnswerHumans() {
    const GameState& state = f_.state;
    // `state` is a reference, so the seat checks below see whatever this press changed.
    if (state.ReceivedShown) PressPassButton(f_.table, {});
    if (state.CurrentSeat == 1) AnswerLocal();
    if (state.CurrentSeat == 2) AnswerRemote();
}

void GameRunner::AnswerLocal() {
    const GameState& state = f_.state;
    // Bids once for each opening of the panel: with 2 openings and 1 bid made it answers, and then
    // waits for a third.
    if (state.Stage.IsBidding() && f_.view.bidPanelOpened > localBids_) {
        ++localBids_;
        bidOrder.push_back(1);
        // A failed ASSERT leaves only this helper; RunUntil goes on until one of its own
        // conditions ends it.
        ASSERT_TRUE(LocalBid(f_.table, BidButton::Bid, "3"));
    } else if (state.Stage.IsPassing() && f_.view.passButton.starts_with("Pass")) {
        std::vector<int> slots;
        for (int slot = 0;
             slot < kHandSize && static_cast<int>(slots.size()) < state.Rules.PassCount; ++slot) {
            if (state.Hands[1][slot] > 0) slots.push_back(slot);
        }
        PressPassButton(f_.table, slots);
    } else if (state.Stage.InPlay() && state.LocalTurn) {
        PlayFirstLegalCard(f_.table);
    }
}

void GameRunner::AnswerRemote() {
    const auto packets = f_.sink.PacketsTo(2);
    // The sink keeps every packet since the start, so the search runs backwards to find the latest
    // turn.
    const auto turn = std::find_if(packets.rbegin(), packets.rend(),
                                   [](const GamePacket& p) { return p.Command == "TURN"; });
    ASSERT_NE(turn, packets.rend());
    ASSERT_EQ(turn->Params[0], "2");
    const std::string mode = turn->Params[7];
    const GameState& state = f_.state;
    // The eighth parameter tells what is asked for: "-1" a bid, "-2" the cards to pass, anything
    // else a card to play.
    if (mode == "-1") {
        bidOrder.push_back(2);
        const auto offered = BidOptionsFor(state, 2).Offered();
        ASSERT_FALSE(offered.empty());
        // Bids "4" where it is offered, otherwise the first bid on offer, so the answer stays
        // within the rules in force.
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
        const auto card =
            std::find_if(hand.begin(), hand.end(), [&](Card c) { return IsLegalCard(state, c); });
        ASSERT_NE(card, hand.end());
        ASSERT_TRUE(HandleClientMove(f_.table, 2, *card));
    }
}

}  // namespace trumbello::testing_support
