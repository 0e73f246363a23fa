/*
 * Plays a host's table against recorded connections: who gets which seat, how a newcomer is named,
 * who is refused, and what the others hear when somebody goes. AcceptConnection reserves a seat
 * and greets, the MYSTATUS packet handed to Arrive turns the reservation into a named person, and
 * HandleDeparture or HandleUnreadDeparture gives the seat up. Tests take a Mark before a step and
 * read what was sent to one connection after it. Nothing runs by itself here: timeouts and icons
 * need HostTick, bidding needs DriverPass, and time moves when a test changes the clock.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/bidding.h"
#include "engine/driver.h"
#include "net/host_connections.h"
#include "net/host_fixture.h"
#include "net/host_names.h"

namespace trumbello {
namespace {

using testing_support::HostFixture;
using testing_support::Remote;
using Texts = std::vector<std::string>;

// Seats follow the order of arrival and not the connection number: connection 3 comes first and
// gets seat 2, then connections 1 and 2 get seats 3 and 4.
TEST(HostJoin, NewcomersBeforeTheStartTakeSeatsInOrderAndAreNamed) {
    HostFixture t;
    const std::size_t mark = t.Mark();
    AcceptConnection(t.table, 3, t.AddressOf(3));
    const std::vector<GamePacket> greeting = t.PacketsSince(mark, 3);
    ASSERT_EQ(greeting.size(), 1u);
    EXPECT_EQ(greeting[0].Command, "TELLME");
    // The greeting carries the connection number, the reserved seat and the host's name, in that
    // order.
    EXPECT_EQ(greeting[0].Params[0], "3");
    EXPECT_EQ(greeting[0].Params[1], "2");
    EXPECT_EQ(greeting[0].Params[2], "host");
    EXPECT_EQ(t.view.sounds, Texts{"Doorbell"});
    EXPECT_EQ(t.state.Seats[2].Connection, 3);
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Free);  // named only by its MYSTATUS
    EXPECT_TRUE(IsReservedSeat(t.state.Seats[2]));

    const Remote bob{.seat = 2, .connection = 3, .name = "bob"};
    t.Arrive(bob, bob.Packet("MYSTATUS", "", {"10.0.0.3", "bob", "3"}));
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Human);
    EXPECT_EQ(t.state.Seats[2].Name, "bob");
    EXPECT_EQ(t.state.Seats[2].Address, "10.0.0.3");
    EXPECT_EQ(t.view.chatLines, Texts{"### bob has joined the game."});
    EXPECT_EQ(t.view.whoList, (Texts{"@host", "bob"}));
    // The mark is older than the connection, so the greeting is counted too; MYHAND and WHO are
    // the answer to MYSTATUS.
    EXPECT_EQ(t.CommandsSince(mark, 3), (Texts{"TELLME", "MYHAND", "WHO"}));

    const Remote amy = t.Join(1, "Amy");
    const Remote cy = t.Join(2, "cy");
    EXPECT_EQ(amy.seat, 3);
    EXPECT_EQ(cy.seat, 4);
    // The list is not in seat order: Amy in seat 3 stands before bob in seat 2. The "@" marks the
    // host.
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "Amy", "bob", "cy"}));
    const GamePacket who = t.PacketsSince(mark, 3).back();
    EXPECT_EQ(who.Command, "PCHAT");  // cy's join line reaches everybody
    EXPECT_EQ(who.Text, "*** cy (10.0.0.2) has joined the game with version 1.0c");
}

TEST(HostJoin, LeavingAndComingBackBeforeTheStartGivesANewSeat) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    HandleDeparture(t.table, 1);
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Computer);
    EXPECT_EQ(t.state.Seats[2].Connection, 0);
    EXPECT_EQ(t.view.chatLines.back(), "### bob has left the table.");
    // The same connection number and name give no claim to the old seat. Before the start the next
    // untouched seat is preferred to the one just left, so bob moves from 2 to 3.
    const Remote again = t.Join(1, "bob");
    EXPECT_EQ(bob.seat, 2);
    EXPECT_EQ(again.seat, 3);
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "bob"}));
}

// A clashing name has its tail overwritten by the seat number, so it grows no longer: "HOST" in
// seat 2 becomes "HOS2", and "ABCDEFGH" in seat 4 becomes "ABCDEFG4".
TEST(HostJoin, ANameInUseIsRenamedWithinEightCharacters) {
    HostFixture t;
    EXPECT_EQ(t.Join(1, "HOST").name, "HOS2");  // the host's own name, in other letters
    EXPECT_EQ(t.Join(2, "abcdefgh").name, "abcdefgh");
    EXPECT_EQ(t.Join(3, "ABCDEFGH").name, "ABCDEFG4");
    // These seven take seats 5 to 11, so the next clash falls on seat 12 and its two digits must
    // replace two letters.
    for (int connection = 4; connection <= 10; ++connection)
        t.Join(connection, "x" + std::to_string(connection));
    const Remote late = t.Join(11, "abcdefgh");
    EXPECT_EQ(late.seat, 12);
    EXPECT_EQ(late.name, "abcdef12");
    // The comparison ignores case but needs the whole name; "hos" is only the beginning of one.
    EXPECT_TRUE(NameInUse(t.state, "HoS2"));
    EXPECT_FALSE(NameInUse(t.state, "hos"));
}

TEST(HostJoin, NamesAreCleanedOfPacketMarksBeforeTheyAreKept) {
    HostFixture t;
    // The literal is in two pieces because a hex escape swallows every hex digit after it: "\x01c"
    // would be a single character. The packet mark "^96" and both control characters must go,
    // leaving "abc".
    const Remote remote = t.Join(1,
                                 "a^96b\x01"
                                 "c\x7f");
    EXPECT_EQ(remote.name, "abc");
    // Taking out the inner "^96" joins the rest into a new "^96", so one pass is not enough. Once
    // that is gone too nothing is left, and an empty name becomes "NoName".
    const Remote empty = t.Join(2, "^^9696");
    EXPECT_EQ(empty.name, "NoName");
    // A "~" in a name shifts the fields behind it: the trailer no longer
    // names the newcomer's seat, and the seat stays unnamed.
    t.Join(3, "x~y");
    EXPECT_EQ(t.state.Seats[4].Kind, SeatKind::Free);
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "abc", "NoName"}));
    // The first "^96" in a packet must be its last three characters, so no name has smuggled an
    // end mark into the middle of anything sent.
    for (const auto& [connection, text] : t.sink.sent) {
        EXPECT_EQ(text.find("^96"), text.size() - 3) << text;
    }
}

// While the game waits for a seat, a newcomer hears whose turn it is with the
// rest of the table, so its table marks that seat at once.
TEST(HostJoin, ANewcomerWhileASeatIsToActHearsTheTurn) {
    HostFixture t;
    t.Join(1, "bob");
    t.Start();
    // The driver returns false once it has to wait for somebody. The limit of 100 passes keeps a
    // driver that never rests from hanging the test.
    for (int pass = 0; pass < 100 && DriverPass(t.table); ++pass) {
    }
    ASSERT_FALSE(t.state.TurnDone);  // the host's own bid is awaited
    const std::size_t mark = t.Mark();
    AcceptConnection(t.table, 2, t.AddressOf(2));
    const std::vector<GamePacket> sent = t.PacketsSince(mark, 2);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().Command, "TURN");
    EXPECT_EQ(sent.back().Params[0], std::to_string(t.state.CurrentSeat));
    EXPECT_EQ(sent.back().Params[7], "-1");  // bidding
}

TEST(HostJoin, ANewcomerDuringAGameWatchesAndLearnsTheTable) {
    HostFixture t;
    t.Join(1, "bob");
    t.Start();
    // History and a bid are written straight into the state, so that HISTORY and BIDS have
    // contents to compare.
    t.state.PartnershipHistory = "line one\r\n";
    t.state.Tally[1].Bid = "4";
    const std::size_t mark = t.Mark();
    AcceptConnection(t.table, 2, t.AddressOf(2));
    EXPECT_EQ(t.CommandsSince(mark, 2),
              (Texts{"TELLME", "STARTINFO", "PTYPE", "NAMES", "SCOREUPDATE", "HISTORY", "BIDS"}));
    const std::vector<GamePacket> sent = t.PacketsSince(mark, 2);
    // Seats 1 to 4 are playing, so the first watcher's seat is 5.
    EXPECT_EQ(sent[0].Params[1], "5");
    // NAMES counts its seats from index 0, so Params[1] is seat 2. In BIDS below, Params[1] is
    // seat 1, and a seat without a bid leaves the text after "Bid:" empty.
    EXPECT_EQ(sent[3].Params[1], "bob");
    EXPECT_EQ(sent[5].Text, "line one");  // the last line end does not travel
    EXPECT_EQ(sent[6].Params[1], "Bid:4 Caught:0");
    EXPECT_EQ(sent[6].Params[2], "Bid: Caught:0");

    // A second newcomer before the first has named itself gets another seat.
    AcceptConnection(t.table, 3, t.AddressOf(3));
    EXPECT_EQ(t.PacketsSince(mark, 3).front().Params[1], "6");

    const Remote eve{.seat = 5, .connection = 2, .name = "eve"};
    // A fresh mark shows that the table's state, already sent on connecting, is not sent again
    // when the newcomer names itself.
    const std::size_t named = t.Mark();
    t.Arrive(eve, eve.Packet("MYSTATUS", "", {"10.0.0.2", "eve", "2"}));
    EXPECT_EQ(t.CommandsSince(named, 2), (Texts{"MYHAND", "WHO", "WATCHON"}));
    EXPECT_EQ(t.PacketsSince(named, 2).back().Params[0], "eve");
}

TEST(HostJoin, AFullTableRefusesTheNewcomerAndGivesASeatFreedSinceAgain) {
    HostFixture t;
    // The host has seat 1, so connections 1 to 19 fill seats 2 to 20.
    for (int connection = 1; connection <= 19; ++connection) {
        t.Join(connection, "p" + std::to_string(connection));
    }
    EXPECT_EQ(t.state.Seats[20].Name, "p19");
    std::size_t mark = t.Mark();
    AcceptConnection(t.table, 21, t.AddressOf(21));  // a socket beyond the twenty
    EXPECT_EQ(t.CommandsSince(mark, 21), Texts{"MSGBOX"});
    EXPECT_EQ(t.PacketsSince(mark, 21)[0].Text, "Sorry, the table is full.");
    EXPECT_EQ(t.sink.closed, std::vector<int>{21});

    // Connection 7 sat in seat 8. With no untouched seat left, the freed one is given out, and the
    // table is full once more for connection 22.
    HandleDeparture(t.table, 7);
    const Remote again = t.Join(7, "p7");
    EXPECT_EQ(again.seat, 8);
    mark = t.Mark();
    AcceptConnection(t.table, 22, t.AddressOf(22));
    EXPECT_EQ(t.CommandsSince(mark, 22), Texts{"MSGBOX"});
}

// Connections that never name themselves cannot hold the table: each is
// closed after the naming time and its seat goes to the next newcomer.
TEST(HostJoin, ANewcomerSilentForTheNamingTimeIsClosedAndItsSeatGivenAgain) {
    HostFixture t;
    for (int connection = 1; connection <= 19; ++connection)
        AcceptConnection(t.table, connection, t.AddressOf(connection));
    const Remote named{.seat = 2, .connection = 1, .name = "ann"};
    t.Arrive(named, named.Packet("MYSTATUS", "", {"10.0.0.1", "ann", "1"}));
    // One second short of the limit nobody may be closed; the next second reaches it exactly, and
    // that is enough.
    t.clock.now += kNamingSeconds - 1;
    HostTick(t.table);
    EXPECT_TRUE(t.sink.closed.empty());

    t.clock.now += 1;
    HostTick(t.table);

    // Nineteen connected and ann named herself, which leaves eighteen to close.
    EXPECT_EQ(t.sink.closed.size(), 18u);
    EXPECT_EQ(t.state.Seats[2].Name, "ann");
    EXPECT_TRUE(IsFreeSeat(t.state.Seats[3]));
    EXPECT_TRUE(IsFreeSeat(t.state.Seats[20]));
    const Remote bob = t.Join(20, "bob");
    EXPECT_EQ(bob.seat, 3);
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "ann", "bob"}));
}

TEST(HostJoin, DuringAGameEverySpectatorSeatTakenMeansFull) {
    HostFixture t;
    t.Start();
    // Seats 5 to 20 are for watching, so connection 1 gets seat 5 and connection 16 gets seat 20.
    // The computers' seats 2 to 4 are not offered, even though no person sits there.
    for (int connection = 1; connection <= 16; ++connection) {
        EXPECT_EQ(t.Join(connection, "s" + std::to_string(connection)).seat, connection + 4);
    }
    std::size_t mark = t.Mark();
    AcceptConnection(t.table, 17, t.AddressOf(17));
    EXPECT_EQ(t.CommandsSince(mark, 17), Texts{"MSGBOX"});
    EXPECT_EQ(t.sink.closed, std::vector<int>{17});

    HandleDeparture(t.table, 9);  // seat 13 becomes free again
    mark = t.Mark();
    AcceptConnection(t.table, 9, t.AddressOf(9));
    EXPECT_EQ(t.PacketsSince(mark, 9).front().Params[1], "13");
}

TEST(HostJoin, ClosedToNewcomersTheHostWarnsAndClosesAtTheReply) {
    HostFixture t;
    t.state.WatchingClosed = true;
    const std::size_t mark = t.Mark();
    // The greeting still goes out with the warning behind it. The connection is closed only when
    // MYSTATUS arrives, and then the reserved seat is released and the name never reaches the
    // list.
    AcceptConnection(t.table, 1, t.AddressOf(1));
    EXPECT_EQ(t.CommandsSince(mark, 1), (Texts{"TELLME", "MSGBOX"}));
    EXPECT_EQ(t.PacketsSince(mark, 1)[1].Text,
              "Sorry, the host is currently not allowing connections.");
    const Remote bob{.seat = 2, .connection = 1, .name = "bob"};
    t.Arrive(bob, bob.Packet("MYSTATUS", "", {"10.0.0.1", "bob", "1"}));
    EXPECT_EQ(t.sink.closed, std::vector<int>{1});
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Free);
    EXPECT_EQ(t.state.Seats[2].Connection, 0);
    EXPECT_EQ(t.state.WhoList, Texts{"@host"});
}

TEST(HostJoin, OnlyAWaitingNewcomerMayNameItself) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    // A second MYSTATUS from somebody already named is ignored, so it cannot serve to change a
    // name during the game.
    t.Arrive(bob, bob.Packet("MYSTATUS", "", {"10.0.0.1", "alice", "1"}));
    EXPECT_EQ(t.state.Seats[2].Name, "bob");
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "bob"}));
    // Before its MYSTATUS a newcomer may send nothing else.
    AcceptConnection(t.table, 2, t.AddressOf(2));
    const Remote pending{.seat = 3, .connection = 2, .name = ""};
    const std::size_t mark = t.Mark();
    t.Arrive(pending, pending.Packet("PCHAT", "<x>hello"));
    // An unmoved mark means nothing was sent to anyone: the line was neither relayed nor answered.
    EXPECT_EQ(t.Mark(), mark);
}

// Seat 2 is a human whose turn it is when the connection drops.
TEST(HostDeparture, APlayerWhoseTurnItIsIsTakenOverAtOnce) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    t.Start();
    const Remote eve = t.Join(2, "eve");  // a spectator
    // Bidding goes 1, 3, 2: the host bids, the computer in seat 3 bids, then bob's turn.
    EXPECT_FALSE(DriverPass(t.table));
    ASSERT_EQ(t.state.CurrentSeat, 1);
    ASSERT_TRUE(LocalBid(t.table, BidButton::Bid, "3"));
    while (DriverPass(t.table)) {
    }
    ASSERT_EQ(t.state.CurrentSeat, 2);
    ASSERT_EQ(t.state.TurnDone, 0);

    const std::size_t mark = t.Mark();
    HandleDeparture(t.table, bob.connection);
    // This is a reference, so seat.Name below is the name of the computer that took over, not
    // "bob".
    const SeatInfo& seat = t.state.Seats[2];
    EXPECT_EQ(seat.Kind, SeatKind::Computer);
    // Takeover is raised because the seat was being waited for; the computer's bid in the next
    // driver pass clears it.
    EXPECT_EQ(seat.Takeover, 1);
    EXPECT_EQ(seat.Connection, 0);
    EXPECT_EQ(t.view.chatLines.back(),
              "### bob has left the table, " + seat.Name +
                  " is taking over.  The host may reseat a new player at any time.");
    EXPECT_EQ(t.state.WhoList, (Texts{"@host", "eve"}));
    // The order matters to the two checks below, which pick PTYPE and NAMES by their place in it.
    EXPECT_EQ(t.CommandsSince(mark, eve.connection), (Texts{"PCHAT", "WHO", "PTYPE", "NAMES"}));
    EXPECT_TRUE(t.CommandsSince(mark, bob.connection).empty());
    EXPECT_EQ(t.PacketsSince(mark, eve.connection)[2].Params[2], "Computer");
    EXPECT_EQ(t.PacketsSince(mark, eve.connection)[3].Params[1], seat.Name);

    EXPECT_TRUE(DriverPass(t.table));  // the computer bids at once
    EXPECT_EQ(t.state.Tally[2].Bid, "3");
    EXPECT_EQ(t.state.Seats[2].Takeover, 0);
}

TEST(HostDeparture, APlayerLeavingOutOfTurnIsTakenOverWhenItsTurnComes) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    t.Start();
    EXPECT_FALSE(DriverPass(t.table));  // the host's own bid is awaited
    HandleDeparture(t.table, bob.connection);
    // It is the host's turn, so no takeover is pending. The seat is simply a computer's by the
    // time the bidding reaches it; if it still waited for bob, the stage would not get to the
    // tricks.
    EXPECT_EQ(t.state.Seats[2].Takeover, 0);
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Computer);
    ASSERT_TRUE(LocalBid(t.table, BidButton::Bid, "3"));
    while (DriverPass(t.table)) {
    }
    EXPECT_EQ(t.state.Stage, HandStage::Tricks(0));  // every seat has bid: play has begun
}

// A connection dropped for not reading: only the host's own chat says why;
// the table hears of a departure, and the seat is free again.
TEST(HostDeparture, AProgramThatStoppedReadingIsToldToTheHostAndDeparts) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    t.Start();
    const Remote eve = t.Join(2, "eve");
    AcceptConnection(t.table, 3, t.AddressOf(3));  // a newcomer not yet named
    const std::size_t mark = t.Mark();

    HandleUnreadDeparture(t.table, eve.connection);
    HandleUnreadDeparture(t.table, 3);

    // Eve accounts for two lines, the reason and the departure. The newcomer was never named, so
    // it gets the reason alone.
    const Texts hostLines(t.view.chatLines.end() - 3, t.view.chatLines.end());
    EXPECT_EQ(hostLines, (Texts{"### eve stopped reading what the table sends and was disconnected "
                                "(256 KiB waited for it).",
                                "### eve has left the table.",
                                "### A newcomer stopped reading what the table sends and was "
                                "disconnected (256 KiB waited for it)."}));
    // Bob is told neither why eve went nor anything about the unnamed newcomer.
    EXPECT_EQ(t.ChatSince(mark, bob.connection), Texts{"### eve has left the table."});
    EXPECT_TRUE(IsFreeSeat(t.state.Seats[6]));
    EXPECT_EQ(t.Join(2, "zed").seat, 5);
}

TEST(HostDeparture, SpectatorsComeAndGoWithOneWatchOnAndOneWatchOff) {
    HostFixture t;
    HostTick(t.table);
    EXPECT_FALSE(t.view.connectionShown);  // the host alone
    const Remote bob = t.Join(1, "bob");
    t.Start();
    HostTick(t.table);
    EXPECT_TRUE(t.view.connectionShown);
    // Bob plays, so he counts as a connection but not as a spectator.
    EXPECT_FALSE(t.view.spectatorIcon);
    const Remote eve = t.Join(2, "eve");
    std::size_t mark = t.Mark();
    HostTick(t.table);
    EXPECT_TRUE(t.view.spectatorIcon);
    // The second tick finds nothing changed and must not announce the spectator again; the same
    // holds for WATCHOFF below.
    HostTick(t.table);
    EXPECT_EQ(t.CommandsSince(mark, bob.connection), Texts{"WATCHON"});  // once
    EXPECT_EQ(t.PacketsSince(mark, bob.connection)[0].Params[0], "eve");

    mark = t.Mark();
    HandleDeparture(t.table, eve.connection);
    EXPECT_EQ(t.view.chatLines.back(), "### eve has left the table.");
    EXPECT_EQ(t.state.Seats[5].Kind, SeatKind::Computer);
    HostTick(t.table);
    EXPECT_FALSE(t.view.spectatorIcon);
    HostTick(t.table);
    EXPECT_EQ(t.CommandsSince(mark, bob.connection),
              (Texts{"PCHAT", "WHO", "PTYPE", "NAMES", "WATCHOFF"}));
    EXPECT_EQ(t.Join(2, "zed").seat, 5);  // the seat is free again

    HandleDeparture(t.table, bob.connection);
    HandleDeparture(t.table, 2);
    HostTick(t.table);
    EXPECT_FALSE(t.view.connectionShown);
}

// The host's own table shows each seat's kind beside its name, as every
// client does from "PTYPE".
TEST(HostDeparture, TheHostsTableShowsWhoPlaysEachSeat) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    t.Start();
    using Kinds = std::map<int, std::string>;
    // The whole map is compared, so an entry for any seat beyond the four players would fail too.
    EXPECT_EQ(t.view.kinds, (Kinds{{1, "Human"}, {2, "Human"}, {3, "Computer"}, {4, "Computer"}}));
    HandleDeparture(t.table, bob.connection);
    EXPECT_EQ(t.view.kinds[2], "Computer");
}

}  // namespace
}  // namespace trumbello
