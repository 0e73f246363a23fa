#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/computer_player.h"
#include "engine/packet_sink.h"
#include "engine/prompts.h"
#include "engine/random.h"
#include "engine/table.h"
#include "engine/table_view.h"
#include "support/table_fixture.h"

namespace trumbello::scoring_test {

// The scoring calls of the view, in order, as short texts ("Score 1 61").
class RecordingView : public TableView {
  public:
    void EnableLastTrick(bool enabled) override { Record("LastTrick", enabled); }
    void SetScoreLabel(int seat, int score) override { Record("Score", seat, score); }
    void SetBagLabel(int seat, int bags) override { Record("Bags", seat, bags); }
    void HistoryChanged(bool partners) override { Record("History", partners); }
    void SetSheetTotals(bool partners) override { Record("Totals", partners); }
    // The result is recorded as the number of its enumerator, so reordering that enum changes the
    // expected texts.
    void ShowGameResult(GameResult result) override { Record("Result", static_cast<int>(result)); }
    void ShowHandReport(bool partners) override { Record("Report", partners); }
    void ShowStartButton(std::string_view caption) override {
        Calls.push_back("Start \"" + std::string(caption) + "\"");
    }
    std::vector<std::string> Calls;

  private:
    template <typename... Args>
    void Record(std::string name, Args... args) {
        ((name += " " + std::to_string(args)), ...);
        Calls.push_back(std::move(name));
    }
};

class NoPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return false; }
};

class IdleComputer : public ComputerPlayer {
  public:
    // The bid is an empty text and the other two calls leave the table untouched, so a seat run by
    // this player never moves the game on.
    std::string Bid(Table&) override { return {}; }
    void PlayCard(Table&) override {}
    void Pass(Table&) override {}
};

// A host table whose humans sit at seat 2 (connection 5) and spectator seat 7
// (connection 9); seat 3 is a computer with a stale connection number and seat
// 4 a human without a connection, so neither receives anything.
struct ScoringTable {
    ScoringTable() {
        SetSeat(2, SeatKind::Human, 5);
        SetSeat(3, SeatKind::Computer, 6);
        SetSeat(4, SeatKind::Human, 0);
        SetSeat(7, SeatKind::Human, 9);
        Host.State.RunState = RunState::Running;
        Host.State.TurnDone = true;
    }

    void SetSeat(int seat, SeatKind kind, int connection) {
        Host.State.Seats[seat].Kind = kind;
        Host.State.Seats[seat].Connection = connection;
    }

    void SetHand(const std::array<std::string, 4>& bids, const std::array<int, 4>& caught) {
        // Only bids and tricks caught are written; points, scores and bags keep their values, and
        // a test that needs them sets them itself.
        for (int seat = 1; seat <= kPlayerSeats; ++seat) {
            Host.State.Tally[seat].Bid = bids[seat - 1];
            Host.State.Tally[seat].Caught = caught[seat - 1];
        }
    }

    RecordingView View;
    testing_support::RecordingSink Sink;
    NoPrompts Ask;
    Random Rng{1};
    IdleComputer Computer;
    // Members are built in the order they are declared, so the table has to come after the five
    // objects it is given.
    trumbello::Table Host{View, Sink, Ask, Rng, Computer};
};

}  // namespace trumbello::scoring_test
