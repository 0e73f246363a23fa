/*
 * Plays a complete game between the host and three clients, with each client's decision travelling
 * as packet text through the host's handler. The loop alternates between letting the driver run
 * and answering for the seat it waits for: the host's seat through its own controls, the others by
 * reading their last "TURN". Each answer is counted, so the test can compare questions with
 * answers at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/bid_options.h"
#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/passing.h"
#include "engine/trick_play.h"
#include "net/host_fixture.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using testing_support::HostFixture;
using testing_support::Remote;

// A whole game at a full table: the host plays seat 1 with its own controls,
// and three clients in seats 2..4 answer every "TURN" for their seat with
// the packet a client sends.
class FullTable : public HostFixture {
  public:
    // Connections 1 to 3 get seats 2 to 4, one higher each time, so "p1" sits in seat 2. The map
    // is keyed by seat because the loop looks clients up by the current seat.
    FullTable() {
        state.Rules = TestRules(state.Rules).Partners(true).Passing(2).Target(200);
        for (int connection = 1; connection <= 3; ++connection) {
            remotes_[connection + 1] = Join(connection, "p" + std::to_string(connection));
        }
    }

    // Runs the driver, answering whoever it waits for; returns the passes.
    int Play() {
        // A failed ASSERT in a helper only leaves that helper, so the loop asks for failures
        // itself. The pass limit ends a game that makes no progress.
        int passes = 0;
        while (state.RunState != RunState::Over && passes < 100000 &&
               !::testing::Test::HasFailure()) {
            ++passes;
            if (DriverPass(table) || state.RunState != RunState::Running) continue;
            // Cards received from the partner stay shown until the host presses the button, here
            // with no slots chosen.
            if (state.ReceivedShown) PressPassButton(table, {});
            if (state.CurrentSeat == 1) {
                AnswerLocal();
            } else {
                AnswerRemote(remotes_.at(state.CurrentSeat));
            }
        }
        return passes;
    }

    std::map<int, int> turnsAnswered;

  private:
    void AnswerLocal() {
        // The count of opened panels exceeds the count of bids made only when a new panel is up,
        // so the host bids once for each opening.
        if (state.Stage.IsBidding() && view.bidPanelOpened > localBids_) {
            ++localBids_;
            ASSERT_TRUE(LocalBid(table, BidButton::Bid, "3"));
        } else if (state.Stage.IsPassing() && view.passButton.starts_with("Pass")) {
            // The host passes positions in the hand, counted from 0, while the clients below send
            // card numbers. Entries that are not above zero hold no card.
            std::vector<int> slots;
            for (int slot = 0; slot < kHandSize && slots.size() < 2; ++slot) {
                if (state.Hands[1][slot] > 0) slots.push_back(slot);
            }
            PressPassButton(table, slots);
        } else if (state.Stage.InPlay() && state.LocalTurn) {
            PlayFirstLegalCard(table);
        }
    }

    // The client answers the last "TURN" it received, which must be its own.
    void AnswerRemote(const Remote& remote) {
        const std::vector<GamePacket> got = PacketsSince(seen_[remote.seat], remote.connection);
        // Moved up before the answer is sent, so a later call sees only packets sent after this
        // question and cannot answer an old "TURN" twice.
        seen_[remote.seat] = Mark();
        const auto turn = std::find_if(got.rbegin(), got.rend(),
                                       [](const GamePacket& p) { return p.Command == "TURN"; });
        ASSERT_NE(turn, got.rend()) << "seat " << remote.seat << " was not asked";
        ASSERT_EQ(turn->Params[0], std::to_string(remote.seat));
        const HandArray& hand = state.Hands[remote.seat];
        // Slot 7 tells what is asked: "-1" a bid, "-2" a pass, and otherwise a card.
        if (turn->Params[7] == "-1") {
            const std::vector<std::string> offered = BidOptionsFor(state, remote.seat).Offered();
            const bool three = std::find(offered.begin(), offered.end(), "3") != offered.end();
            Arrive(remote, remote.Packet("MYBID", three ? "3" : offered.front()));
        } else if (turn->Params[7] == "-2") {
            // Slot 0 stays empty, and the two cards go into slots 1 and 2. The limit of 3
            // therefore counts the empty one.
            std::vector<std::string> slots{""};
            for (const Card card : hand) {
                if (card > 0 && slots.size() < 3) slots.push_back(std::to_string(card));
            }
            Arrive(remote, remote.Packet("MYPASS", "", slots));
        } else {
            const auto card = std::find_if(hand.begin(), hand.end(),
                                           [&](Card c) { return c > 0 && IsLegalCard(state, c); });
            ASSERT_NE(card, hand.end());
            Arrive(remote, remote.Packet("MYMOVE", std::to_string(*card)));
        }
        ASSERT_EQ(state.TurnDone, 1) << "the host refused an honest answer of seat " << remote.seat;
        ++turnsAnswered[remote.seat];
    }

    std::map<int, Remote> remotes_;
    std::map<int, std::size_t> seen_;
    int localBids_ = 0;
};

TEST(HostGame, ClientsAnsweringByPacketPlayAWholeGame) {
    FullTable t;
    t.Start();
    const std::size_t start = t.Mark();
    const int passes = t.Play();
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_EQ(t.state.RunState, RunState::Over);
    EXPECT_LT(passes, 100000);
    // Every "TURN" that named a client's seat was answered once: none was sent again.
    for (int seat = 2; seat <= 4; ++seat) {
        int asked = 0;
        for (const GamePacket& packet : t.PacketsSince(start, seat - 1)) {
            if (packet.Command == "TURN" && packet.Params[0] == std::to_string(seat)) ++asked;
        }
        // A refused answer would bring a second "TURN" and make this count larger than the
        // answers. Seat 2 is read on connection 1, and so on.
        EXPECT_EQ(asked, t.turnsAnswered[seat]) << seat;
        // Thirteen questions would be the tricks of a single hand, so more are needed once bids
        // and passes are counted.
        EXPECT_GT(asked, 13) << seat;
    }
    const std::vector<GamePacket> last = t.PacketsSince(start, 1);
    EXPECT_TRUE(std::any_of(last.begin(), last.end(),
                            [](const GamePacket& p) { return p.Command == "THEWINNER"; }));
}

}  // namespace
}  // namespace trumbello
