// People the host moves between seats keep their voice: what their program
// sent under the seat it had before it heard of the move still counts as
// theirs, and only theirs. A player who leaves once the game is over is not
// replaced, so the result names who played.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_start.h"
#include "engine/select_players.h"
#include "net/host_connections.h"
#include "net/host_fixture.h"

namespace trumbello {
namespace {

using testing_support::HostFixture;
using testing_support::Remote;

bool Relayed(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line) == 1;
}

TEST(SeatMoves, ChatSignedWithTheSeatHeldBeforeTheStartIsRelayedOnce) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    const Remote amy = t.Join(2, "amy");
    t.prompts.selection = SelectPlayersChoice{.BluePartner = "amy", .Red = {}};
    ASSERT_TRUE(StartGame(t.table, "host"));
    ASSERT_EQ(t.state.Seats[2].Name, "amy");
    ASSERT_EQ(t.state.Seats[5].Name, "bob");

    const std::size_t mark = t.Mark();
    t.Arrive(bob, bob.Packet("PCHAT", "<bob>from my old seat"));  // still signed 2
    t.Arrive(amy, amy.Packet("PCHAT", "<amy>from mine"));         // still signed 3
    EXPECT_TRUE(Relayed(t.ChatSince(mark, 2), "<bob>from my old seat"));
    EXPECT_TRUE(Relayed(t.ChatSince(mark, 1), "<amy>from mine"));

    // Once bob signs with his new seat, the old one no longer speaks for him.
    Remote moved = bob;
    moved.seat = 5;
    t.Arrive(moved, moved.Packet("PCHAT", "<bob>from the new one"));
    t.Arrive(bob, bob.Packet("PCHAT", "<bob>stale"));
    const std::vector<std::string> lines = t.ChatSince(mark, 2);
    EXPECT_TRUE(Relayed(lines, "<bob>from the new one"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<bob>stale"), 0);
}

TEST(SeatMoves, ASeatTheConnectionNeverHadDoesNotSpeakForIt) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    t.Join(2, "amy");
    const std::size_t mark = t.Mark();
    Remote forger = bob;
    forger.seat = 3;  // amy's seat, on bob's connection
    t.Arrive(forger, forger.Packet("PCHAT", "<amy>forged"));
    EXPECT_TRUE(t.ChatSince(mark, 2).empty());
}

TEST(SeatMoves, ANewcomerNotYetNamedAtTheStartWatchesAndIsToldItsSeat) {
    HostFixture t;
    t.Join(1, "bob");
    AcceptConnection(t.table, 2, t.AddressOf(2));  // cy's program has not answered yet: seat 3
    const Remote cy{.seat = 3, .connection = 2, .name = "cy"};
    t.Start();
    EXPECT_EQ(t.state.Seats[2].Name, "bob");
    EXPECT_EQ(t.state.Seats[3].Kind, SeatKind::Computer);
    const auto watching = std::find_if(t.state.Seats.begin() + 5, t.state.Seats.end(),
                                       [](const SeatInfo& info) { return info.Connection == 2; });
    ASSERT_NE(watching, t.state.Seats.end());
    const int seat = static_cast<int>(watching - t.state.Seats.begin());

    const std::size_t mark = t.Mark();
    t.Arrive(cy, cy.Packet("MYSTATUS", "", {"10.0.0.2", "cy", "2"}));
    t.Arrive(cy, cy.Packet("PCHAT", "*** cy (10.0.0.2) has joined the game with version 1.0c"));
    EXPECT_EQ(t.state.Seats[static_cast<std::size_t>(seat)].Name, "cy");
    const std::vector<GamePacket> told = t.PacketsSince(mark, 2);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0].Command, "YOUARE");
    EXPECT_EQ(told[0].Text, std::to_string(seat));
    EXPECT_EQ(told[1].Command, "STARTINFO");
    EXPECT_TRUE(
        Relayed(t.ChatSince(mark, 1), "*** cy (10.0.0.2) has joined the game with version 1.0c"));
}

TEST(SeatMoves, APlayerWhoLeavesAfterTheGameIsOverIsNotReplaced) {
    HostFixture t;
    const Remote bob = t.Join(1, "bob");
    t.Start();
    t.state.GameOver = true;
    HandleDeparture(t.table, bob.connection);
    EXPECT_EQ(t.state.Seats[2].Name, "bob");
    EXPECT_EQ(t.state.Seats[2].Connection, 0);
    EXPECT_TRUE(t.state.Seats[2].DepartedName.empty());
    EXPECT_EQ(t.view.chatLines.back(), "### bob has left the table.");
}

}  // namespace
}  // namespace trumbello
