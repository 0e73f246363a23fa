#pragma once

#include <functional>
#include <vector>

#include "support/table_fixture.h"

namespace trumbello::testing_support {

// Plays the host's own seat 1 through the local input functions and seat 2 as
// a remote human that answers the "TURN" packets it receives through the
// host's client handlers. Seats 3 and 4 are the stand-in computers.
class GameRunner {
  public:
    explicit GameRunner(TableFixture& fixture);

    // Deals the first hand with seat 1 to start.
    void StartGame();

    // Runs passes, answering the humans whenever the table waits, until the
    // game is over or `stop` holds before a pass. Returns the number of passes;
    // gives up after 200000.
    int RunUntil(const std::function<bool()>& stop);
    int RunGame() {
        return RunUntil([] { return false; });
    }

    std::vector<int> stages;        // each distinct stage in order
    std::vector<int> bidOrder;      // seats in bidding order, every hand
    std::vector<int> handStarters;  // HandStarter of every hand

  private:
    void RecordStage();
    void AnswerHumans();
    void AnswerLocal();
    void AnswerRemote();

    TableFixture& f_;
    int localBids_ = 0;
};

}  // namespace trumbello::testing_support
