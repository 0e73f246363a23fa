// A spectator's table in a real game: the host and its one player are copies
// of the program playing by themselves; the spectator is this test's window,
// joining once the game runs and watching the host's hand.

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/cards.h"
#include "joined_window.h"
#include "net/host_controls.h"
#include "raw_client.h"
#include "table/card_image.h"

namespace trumbello {
namespace {

using testing_support::JoinedWindow;
using testing_support::kGameMilliseconds;
using testing_support::ReachedAfterAPacket;
using testing_support::Waited;

struct SpectatorTable : JoinedWindow {
    SpectatorTable() : JoinedWindow(23) {}

    int ShownCards() const {
        int shown = 0;
        for (int slot = 0; slot < kHandSize; ++slot) shown += window.HandImage(slot)->isVisible();
        return shown;
    }
    // Whether the cards shown lie side by side, one step apart, as a hand
    // closed up after each card played.
    bool ClosedUp() const {
        std::vector<int> lefts;
        for (int slot = 0; slot < kHandSize; ++slot) {
            if (window.HandImage(slot)->isVisible()) lefts.push_back(window.HandImage(slot)->x());
        }
        std::sort(lefts.begin(), lefts.end());
        std::adjacent_difference(lefts.begin(), lefts.end(), lefts.begin());
        return lefts.size() < 3 || std::all_of(lefts.begin() + 2, lefts.end(),
                                               [&](int step) { return step == lefts[1]; });
    }
    // The cards the host's seat has played in this hand.
    int PlayedByHost() const {
        return state.Stage.TricksTaken() + (state.TrickCards[1] > 0 ? 1 : 0);
    }
    bool EveryPlateShowsItsBid() const {
        for (int position = 1; position <= kPlayerSeats; ++position) {
            const QString line = window.BidLine(position)->text();
            if (!window.BidLine(position)->isVisible()) return false;
            if (!line.startsWith("Bid:") || line.startsWith("Bid:?")) return false;
        }
        return true;
    }

    // Whether the host's trick play is under way: a spectator of the test's
    // own sees a card played and leaves before the window joins.
    bool CardsBeingPlayed() const {
        const auto probe = testing_support::Spectator(port);
        if (!probe) return false;
        probe->Greet("probe");
        return probe->WaitForCommand("MOVE", 0, kGameMilliseconds).has_value();
    }
};

TEST_F(SpectatorTable,
       EveryPlateShowsItsBidTheWatchedHandLosesEachCardPlayedAndThePlateFollowsTheTurn) {
    auto host = Host(1, testing_support::TestRules().Target(500), testing_support::kFastPace);
    auto player = Client("player");
    ASSERT_TRUE(CardsBeingPlayed());
    JoinHost();
    ASSERT_TRUE(Waited([&] { return state.ClientConnected() && state.MySeat > kPlayerSeats; }));
    // Once cards are played every seat has bid, however late the spectator came.
    ASSERT_TRUE(Waited([&] { return state.Client.TurnHeard && state.Stage.InPlay(); }));
    EXPECT_TRUE(EveryPlateShowsItsBid());
    ASSERT_TRUE(RequestToWatch(session.GetTable(), "host"));

    // The next whole hand, from its first bid to its last card. Its bids and
    // its end are seen after each packet, as a whole bidding can come in one
    // read; the window marks a turn once the packet that gives it has been
    // handled.
    const ReachedAfterAPacket nextBidding(
        session.Client(), [&] { return state.Stage.IsBidding() && state.Client.TurnHeard; });
    ASSERT_TRUE(Waited([&] { return nextBidding.Reached() && window.TurnPlate() != 0; },
                       kGameMilliseconds));
    bool bidsShownAtTheEnd = false;
    const ReachedAfterAPacket handOver(session.Client(), [&] {
        if (!state.Stage.HandOver()) return false;
        bidsShownAtTheEnd = EveryPlateShowsItsBid();
        return true;
    });
    std::string faults;
    const auto check = [&] {
        if (handOver.Reached()) return true;
        if (ShownCards() != kHandSize - PlayedByHost()) {
            faults += std::to_string(ShownCards()) + " cards shown after " +
                      std::to_string(PlayedByHost()) + " played; ";
        }
        if (!ClosedUp()) faults += "a gap in the hand; ";
        if (window.TurnPlate() == 0)
            faults += "no plate lit at stage " + std::to_string(state.Stage.Number()) + "; ";
        return false;
    };
    EXPECT_TRUE(Waited(check, kGameMilliseconds));
    EXPECT_EQ(faults.substr(0, 300), "");
    EXPECT_TRUE(bidsShownAtTheEnd);
}

}  // namespace
}  // namespace trumbello
