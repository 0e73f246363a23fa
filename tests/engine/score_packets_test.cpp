/*
 * Checks the packets that carry scores and hand results to the remote players, slot by slot,
 * because the receiver can tell the values apart only by position. The fixture gives each seat a
 * different score and bag count, so a swapped seat shows up in the comparison. Each test sends
 * through the host table, then reads the recording sink and, for the hand summary, the calls made
 * on the host's own view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scoring.h"
#include "scoring_fixture.h"

namespace trumbello {
namespace {

using scoring_test::ScoringTable;
using testing::ElementsAre;
using testing::Pair;

// The first `count` slots of a packet; every slot after them must be empty.
std::vector<std::string> Slots(const GamePacket& packet, std::size_t count) {
    // EXPECT is used because the function returns a value; a gtest ASSERT would not compile here.
    for (std::size_t i = count; i < 16; ++i) EXPECT_EQ(packet.Params[i], "") << "slot " << i;
    return {packet.Params.begin(), packet.Params.begin() + static_cast<std::ptrdiff_t>(count)};
}

class ScorePackets : public testing::Test {
  protected:
    ScorePackets() {
        const std::array<int, 4> scores{61, -20, -80, 350};
        const std::array<int, 4> bags{1, 4, 0, 12};
        for (int seat = 1; seat <= kPlayerSeats; ++seat) {
            state.Tally[seat].Score = scores[seat - 1];
            state.Tally[seat].Bags = bags[seat - 1];
        }
        state.ScoreLine = "line\r\n";
    }
    // The table must be declared before the reference below, which is bound to its state during
    // construction.
    ScoringTable t;
    GameState& state = t.Host.State;
};

TEST_F(ScorePackets, ScoreUpdateWithPartnersGoesToEveryHuman) {
    SendScoreUpdate(t.Host, 0);
    // Connection 0 as the target means every connected human: 5 and 9 get the packet, the
    // computer's 6 and the unconnected seat 4 do not.
    ASSERT_THAT(t.Sink.sent, ElementsAre(Pair(5, testing::_), Pair(9, testing::_)));
    for (const int connection : {5, 9}) {
        const GamePacket packet = t.Sink.PacketsTo(connection).at(0);
        EXPECT_EQ(packet.Command, "SCOREUPDATE");
        // Seat 3's team comes before seat 1's, both for the scores (-80, 61) and for the bags (0,
        // 1).
        EXPECT_THAT(Slots(packet, 5), ElementsAre("-80", "61", "line\r\n", "0 Bags", "1 Bags"));
    }
}

TEST_F(ScorePackets, ScoreUpdateToOneConnection) {
    // No seat holds connection 7, so the packet goes to the number given and not through a search
    // of the seats.
    SendScoreUpdate(t.Host, 7);
    ASSERT_EQ(t.Sink.sent.size(), 1U);
    EXPECT_EQ(t.Sink.sent[0].first, 7);
    EXPECT_EQ(t.Sink.PacketsTo(7).at(0).Command, "SCOREUPDATE");
}

TEST_F(ScorePackets, ScoreUpdateWithoutPartnersCarriesFourSeats) {
    state.Rules.PlayWithPartners = 0;
    SendScoreUpdate(t.Host, 0);
    const GamePacket packet = t.Sink.PacketsTo(9).at(0);
    // Seats 2 and 1 keep the front slots that the teams use with partners; seats 3 and 4 are added
    // behind them.
    EXPECT_THAT(Slots(packet, 9), ElementsAre("-20", "61", "line\r\n", "4 Bags", "1 Bags", "-80",
                                              "350", "0 Bags", "12 Bags"));
    EXPECT_EQ(t.Sink.PacketsTo(5).size(), 1U);
}

TEST_F(ScorePackets, HandSummaryWithPartners) {
    t.SetHand({"4", "NIL", "Blind 6", "Blind 6"}, {7, 0, 4, 2});
    state.HandPoints = {0, 152, 0, 120, 0};
    state.Tally[1].BagPenalty = -100;
    SendHandSummary(t.Host);
    for (const int connection : {5, 9}) {
        const GamePacket packet = t.Sink.PacketsTo(connection).at(0);
        EXPECT_EQ(packet.Command, "AFTER");
        // Four bids and four trick counts come first, then the points of seats 1 and 3, then the
        // bag penalties of the same two seats.
        EXPECT_THAT(Slots(packet, 12), ElementsAre("4", "NIL", "Blind 6", "Blind 6", "7", "0", "4",
                                                   "2", "152", "120", "-100", "0"));
    }
    EXPECT_EQ(t.Sink.sent.size(), 2U);
    EXPECT_THAT(t.View.Calls, ElementsAre("Report 1"));
}

TEST_F(ScorePackets, HandSummaryWithoutPartners) {
    state.Rules.PlayWithPartners = 0;
    t.SetHand({"4", "7", "2", "NIL"}, {4, 6, 3, 0});
    state.HandPoints = {0, 40, -70, 21, 100};
    state.Tally[1].BagPenalty = -100;
    SendHandSummary(t.Host);
    const GamePacket packet = t.Sink.PacketsTo(5).at(0);
    EXPECT_EQ(packet.Command, "AFTER");
    // Without partners the last four slots hold the points of all four seats, so the penalty of
    // -100 set above does not travel in this packet.
    EXPECT_THAT(Slots(packet, 12),
                ElementsAre("4", "7", "2", "NIL", "4", "6", "3", "0", "40", "-70", "21", "100"));
    EXPECT_THAT(t.View.Calls, ElementsAre("Report 0"));
}

}  // namespace
}  // namespace trumbello
