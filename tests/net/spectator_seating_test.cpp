/*
 * Drives SeatSpectator on a host table in its first bidding and checks, through the recorded
 * packets and the table's state, how a watcher takes over a computer's seat. The newcomer is sent
 * the whole state of the hand, while the remote player in seat 2 gets only the announcement and
 * the refreshed lists. The seat keeps its cards and bid, and the newcomer keeps the old connection
 * number, so packets are looked up by that number after the move too. BiddingTable clears the sink
 * last, so a test sees only packets from its own calls.
 */
#include "net/spectator_seating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidding.h"
#include "engine/driver.h"
#include "net/host_who.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::TableFixture;
using Texts = std::vector<std::string>;

void Person(TableFixture& f, int seat, std::string name) {
    f.MakeRemoteHuman(seat);
    f.state.Seats[seat].Name = std::move(name);
}

// Passes run until DriverPass returns false, which here means the table waits for a person; the
// limit of 100 keeps a driver that does not settle from hanging the test.
void RunDriver(TableFixture& f) {
    for (int pass = 0; pass < 100 && DriverPass(f.table); ++pass) {
    }
}

// A game in its first bidding: the host bid "4", the computer in seat 3 bid,
// and now seat 2 ("ann", a person) is to bid. "zoe" and "yan" watch.
struct BiddingTable : TableFixture {
    BiddingTable() {
        Person(*this, 2, "ann");
        Person(*this, 6, "zoe");
        Person(*this, 9, "yan");
        StartWhoList(state, "host");
        for (const char* name : {"ann", "zoe", "yan"}) AddToWhoList(state, name);
        state.GameStarted = true;
        // Seat 1 bids first, so the first driver run stops at the host's bid. The second carries
        // the bidding on through the computer in seat 3 to seat 2: the order round the table is 1,
        // 3, 2, 4.
        state.HandStarter = 1;
        ResetHand(table);
        StartHand(table);
        RunDriver(*this);
        AcceptBid(table, 1, "4");
        RunDriver(*this);
        sink.sent.clear();
    }
};

TEST(MoveSpectatorIntoSeat, DuringBiddingTheNewPlayerGetsTheSeatsHandThenTheTurn) {
    BiddingTable t;
    ASSERT_EQ(t.state.CurrentSeat, 2);
    ASSERT_EQ(t.state.Tally[3].Bid, "3");
    const HandArray seatThreeHand = t.state.Hands[3];

    SeatSpectator(t.table, 3, "ZOE");

    const std::vector<GamePacket> toZoe = t.sink.PacketsTo(6);
    ASSERT_EQ(t.sink.CommandsTo(6), (Texts{"RESET", "YOUJOIN", "BIDS", "HERE", "PCHAT", "WATCHON",
                                           "WHO", "PTYPE", "NAMES"}));
    EXPECT_EQ(toZoe[1].Text, "3");
    EXPECT_EQ(toZoe[2].Params[1], "Bid:4 Caught:0");
    EXPECT_EQ(toZoe[2].Params[2], "Bid:? Caught:0");
    EXPECT_EQ(toZoe[2].Params[3], "Bid:3 Caught:0");
    EXPECT_EQ(toZoe[2].Params[4], "Bid:? Caught:0");
    EXPECT_EQ(toZoe[3].Params[0], "");
    for (int slot = 0; slot < kHandSize; ++slot)
        EXPECT_EQ(toZoe[3].Params[slot + 1], std::to_string(seatThreeHand[slot]));
    EXPECT_EQ(toZoe[4].Text, "### zoe has been placed into the game.");
    EXPECT_EQ(toZoe[5].Params[1], "");  // zoe's old seat 6
    // Params[i] stands for spectator seat 5 + i, so yan in seat 9 is found in Params[4].
    EXPECT_EQ(toZoe[5].Params[4], "yan");
    // PTYPE leaves Params[0] empty, so seat 3 is Params[3], while NAMES starts with seat 1 in
    // Params[0] and has seat 3 in Params[2].
    EXPECT_EQ(toZoe[7].Params[3], "Human");
    EXPECT_EQ(toZoe[8].Params[2], "zoe");
    EXPECT_EQ(t.sink.CommandsTo(2), (Texts{"PCHAT", "WATCHON", "WHO", "PTYPE", "NAMES"}));
    EXPECT_EQ(t.view.chatLines.back(), "### zoe has been placed into the game.");
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "ann", "yan", "zoe"}));
    EXPECT_EQ(toZoe[6].Params[3], "zoe");

    const SeatInfo& seat = t.state.Seats[3];
    EXPECT_EQ(seat.Kind, SeatKind::Human);
    EXPECT_EQ(seat.Name, "zoe");
    EXPECT_EQ(seat.Connection, 6);
    EXPECT_EQ(seat.PlacementMark, 0);
    EXPECT_EQ(t.state.Seats[6].Kind, SeatKind::Free);
    EXPECT_EQ(t.state.Seats[6].Connection, 0);
    EXPECT_EQ(t.state.Hands[3], seatThreeHand);
    EXPECT_EQ(t.state.Tally[3].Bid, "3");

    // The turn was first announced while zoe was still watching. After the move the driver must
    // announce it again, still for seat 2 and with the -1 that marks a bid.
    t.sink.sent.clear();
    RunDriver(t);
    const std::vector<GamePacket> turn = t.sink.PacketsTo(6);
    ASSERT_EQ(t.sink.CommandsTo(6), (Texts{"TURN"}));
    EXPECT_EQ(turn[0].Params[0], "2");
    EXPECT_EQ(turn[0].Params[7], "-1");
}

// The new player sees the trick under way as the others do, in the order
// its cards were played.
TEST(MoveSpectatorIntoSeat, DuringTrickPlayTheNewPlayerGetsTheTrickSoFar) {
    BiddingTable t;
    t.state.Stage = HandStage::Tricks(3);
    t.state.TrickLeader = 4;
    // The index is the seat number. Seat 4 led card 3 and seat 1 followed with card 7, so the MOVE
    // for seat 4 is due first although seat 1 has the lower index.
    t.state.TrickCards = {kGoneCard, 7, kGoneCard, kGoneCard, 3};

    SeatSpectator(t.table, 3, "ZOE");

    const Texts commands = t.sink.CommandsTo(6);
    ASSERT_GE(commands.size(), 6u);
    EXPECT_EQ(Texts(commands.begin() + 3, commands.begin() + 6), (Texts{"HERE", "MOVE", "MOVE"}));
    const std::vector<GamePacket> toZoe = t.sink.PacketsTo(6);
    EXPECT_EQ(toZoe[4].Params[0], "4");
    EXPECT_EQ(toZoe[4].Params[1], "3");
    EXPECT_EQ(toZoe[5].Params[0], "1");
    EXPECT_EQ(toZoe[5].Params[1], "7");
    EXPECT_EQ(t.sink.CommandsTo(2).front(), "PCHAT");  // nobody else hears the trick again
}

TEST(MoveSpectatorIntoSeat, LastSpectatorSeatedSendsNoWatchers) {
    BiddingTable t;
    // Emptying yan's seat leaves zoe as the last watcher; after the move no WATCHON is sent, not
    // even one with empty names.
    t.state.Seats[9] = SeatInfo{};
    SeatSpectator(t.table, 4, "zoe");
    EXPECT_EQ(t.sink.CommandsTo(6),
              (Texts{"RESET", "YOUJOIN", "BIDS", "HERE", "PCHAT", "WHO", "PTYPE", "NAMES"}));
    EXPECT_EQ(t.state.Seats[4].Name, "zoe");
}

// "Seat North/West/East" requests that must leave every seat as it is.
struct RefusedSeating {
    const char* label;
    int seat;
    const char* name;
};

class SeatingRefused : public ::testing::TestWithParam<RefusedSeating> {};

TEST_P(SeatingRefused, ChangesNoSeatAndSendsNothing) {
    BiddingTable t;
    t.state.Seats[7].Kind = SeatKind::Computer;  // a spectator who left
    // The case asks for "r2d2", and names match without regard to case, so it is the seat's kind
    // that refuses it.
    t.state.Seats[7].Name = "R2D2";
    const auto before = t.state.Seats;
    const int turnDone = t.state.TurnDone;

    SeatSpectator(t.table, GetParam().seat, GetParam().name);

    // PlacementMark is left out of the comparison because asking for a seat that a person holds
    // does set it on the spectator.
    for (int seat = 1; seat <= kMaxSeats; ++seat) {
        EXPECT_EQ(t.state.Seats[seat].Kind, before[seat].Kind) << "seat " << seat;
        EXPECT_EQ(t.state.Seats[seat].Name, before[seat].Name) << "seat " << seat;
        EXPECT_EQ(t.state.Seats[seat].Connection, before[seat].Connection) << "seat " << seat;
    }
    EXPECT_TRUE(t.sink.sent.empty());
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "ann", "yan", "zoe"}));
    EXPECT_EQ(t.state.TurnDone, turnDone);
}

void PrintTo(const RefusedSeating& c, std::ostream* os) {
    *os << c.label;
}

INSTANTIATE_TEST_SUITE_P(SeatSpectator, SeatingRefused,
                         ::testing::Values(RefusedSeating{"APlayersName", 3, "ann"},
                                           RefusedSeating{"ASeatAHumanHolds", 2, "zoe"},
                                           RefusedSeating{"NobodyOfThatName", 4, "nobody"},
                                           RefusedSeating{"AComputerSpectator", 4, "r2d2"},
                                           RefusedSeating{"NoNameSelected", 4, ""},
                                           RefusedSeating{"NotAPlayerSeat", 5, "zoe"}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(SeatSpectator, MarksTheSpectatorForASeatAHumanHolds) {
    BiddingTable t;
    SeatSpectator(t.table, 2, "zoe");
    EXPECT_EQ(t.state.Seats[6].PlacementMark, 2);
    EXPECT_EQ(t.state.Seats[6].Kind, SeatKind::Human);
}

}  // namespace
}  // namespace trumbello
