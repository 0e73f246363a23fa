#include "computer_turn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/computer_player.h"
#include "engine/packet_sink.h"
#include "engine/prompts.h"
#include "engine/random.h"
#include "engine/table.h"
#include "engine/table_view.h"

namespace trumbello::testing_ai {

namespace {

// The decision trace is read back from standard error: switched on before any
// test runs (the switch is read once, at the first trace line).
const bool kTraceOn = setenv("TRUMBELLO_TRACE", "1", 1) == 0;

class NoPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override {
        ADD_FAILURE() << "a computer decision asked a question";
        return false;
    }
};

// The decision under test is run directly; the table's own computer player
// must not be asked.
class NotAsked : public ComputerPlayer {
  public:
    std::string Bid(Table&) override {
        ADD_FAILURE() << "the table's computer was asked to bid";
        return {};
    }
    void PlayCard(Table&) override { ADD_FAILURE() << "the table's computer was asked to play"; }
    void Pass(Table&) override { ADD_FAILURE() << "the table's computer was asked to pass"; }
};

}  // namespace

Played RunDecision(const GameState& before, const std::function<void(Table&)>& decide) {
    EXPECT_TRUE(kTraceOn);
    TableView view;
    PacketSink sink;
    NoPrompts prompts;
    Random rng(1);
    NotAsked computer;
    Table table{view, sink, prompts, rng, computer};
    table.State = before;
    const int seat = before.CurrentSeat;
    testing::internal::CaptureStderr();
    decide(table);
    std::istringstream lines(testing::internal::GetCapturedStderr());
    Played played{table.State.TrickCards[seat], table.State, {}};
    const std::string prefix = before.Seats[seat].Name + "!-";
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        played.traces.push_back(line.substr(prefix.size()));
    }
    return played;
}

}  // namespace trumbello::testing_ai
