#pragma once

// A solo game for the engine's tests: the host's seat 1 is played by the
// classic computer player as the local player would (through the host's own
// bid, pass and card functions), seats 2..4 are computers, and every event is
// logged as a line of text.

#include <functional>
#include <span>
#include <string>

#include "ai/spades_computer.h"
#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/passing.h"
#include "engine/table.h"
#include "support/table_fixture.h"

namespace trumbello::testing_support {

// Every event of a game as one line of text.
class TextLog : public GameLog {
  public:
    void Dealt() override { text += "deal\n"; }
    void BidRecorded(int seat, std::string_view bid) override {
        text += "bid " + std::to_string(seat) + " " + std::string(bid) + "\n";
    }
    void Passed(int seat, std::span<const Card> cards) override {
        text += "pass " + std::to_string(seat);
        for (const Card card : cards) text += " " + std::to_string(card);
        text += "\n";
    }
    void CardPlayed(int seat, Card card) override {
        text += "play " + std::to_string(seat) + " " + std::to_string(card) + "\n";
    }
    void TrickWon(int winner) override { text += "trick " + std::to_string(winner) + "\n"; }
    void HandScored(std::string_view lines) override { text += "score " + std::string(lines); }
    void GameEnded(GameResult result) override {
        text += "end " + std::to_string(static_cast<int>(result)) + "\n";
    }
    std::string text;
};

// A table hosted by a program whose player lets the computer play seat 1.
struct SoloGame {
    SoloGame(std::uint64_t seed, const HouseRules& rules) : rng(seed) {
        prompts.rules = rules;
        state.Hosting = true;
        state.Seats[1].Kind = SeatKind::Human;
        for (int seat = 2; seat <= kPlayerSeats; ++seat)
            state.Seats[seat].Kind = SeatKind::Computer;
        table.Log = &log;
    }

    // One pass of the driver, or the host player's decision unless `stop`
    // holds while it is open; false once the game waits for nothing.
    bool Step(const std::function<bool(const GameState&)>& stop) {
        if (DriverPass(table)) return true;
        if (stop(state)) return false;  // the local seat's decision is open
        if (state.ReceivedShown) PressPassButton(table, {});
        if (state.RunState != RunState::Running || state.CurrentSeat != 1 || state.TurnDone)
            return state.ReceivedShown;
        if (beforeLocal && (state.Stage.IsBidding() || state.LocalTurn)) beforeLocal();
        if (state.Stage.IsBidding()) {
            AcceptBid(table, 1, computer.Bid(table));
        } else if (state.Stage.IsPassing()) {
            computer.Pass(table);
        } else if (state.LocalTurn) {
            state.LocalTurn = false;
            computer.PlayCard(table);
        } else {
            return false;
        }
        return true;
    }
    void PlayUntil(const std::function<bool(const GameState&)>& stop) {
        for (int step = 0; step < 200000 && !stop(state) && Step(stop); ++step) {
        }
    }

    TableView view;
    PacketSink sink;
    RulesPrompts prompts;
    Random rng;
    SpadesComputer computer;
    Table table{view, sink, prompts, rng, computer};
    GameState& state = table.State;
    TextLog log;
    std::function<void()> beforeLocal;  // just before the local seat bids or plays
};

}  // namespace trumbello::testing_support
