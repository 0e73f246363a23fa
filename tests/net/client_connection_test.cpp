/*
 * Takes a client table through the life of a connection by calling the connection functions
 * directly and feeding it host packets as wire text. The phase moves from Idle to Connecting to
 * Connected, then to Seated or Watching once the host assigns a seat, and leaving brings it back
 * to Idle. Each step is checked twice, in the game state and in what the recording view was told
 * to show. Tests that start with Join() already have the attempt, the success and the greeting
 * behind them.
 */
#include <gtest/gtest.h>

#include "net/chat.h"
#include "net/client_connection.h"
#include "net/client_harness.h"
#include "net/client_packets.h"

namespace trumbello {
namespace {

using testing_support::ClientFixture;
using testing_support::HostPacket;

TEST(ClientConnection, AnAttemptResetsTheTableAndWaits) {
    ClientFixture client;
    // Old history and an old chat line are planted so that the reset can be seen: the history must
    // be empty and the waiting message must be the only line left.
    client.state.PartnershipHistory = "old\r\n";
    client.view.chatLines = {"earlier"};
    ASSERT_TRUE(BeginConnect(client.table, "10.0.0.1", ""));
    EXPECT_EQ(client.state.Client.Phase, ClientState::Connecting);
    // An empty nickname is replaced rather than refused.
    EXPECT_EQ(client.state.Client.Nickname, "NoName");
    // The client holds seat 5, outside the four player seats, until the host assigns one, and it
    // does not count as connected yet.
    EXPECT_EQ(client.state.MySeat, 5);
    EXPECT_EQ(client.state.MyConnection, 0);
    EXPECT_EQ(client.state.ClientConnected(), 0);
    EXPECT_EQ(client.state.PartnershipHistory, "");
    EXPECT_EQ(client.view.tableResets, 1);
    EXPECT_TRUE(client.view.menusConnected);
    EXPECT_EQ(client.view.sounds, std::vector<std::string>{"Ringout"});
    EXPECT_EQ(client.view.chatLines,
              std::vector<std::string>{"Please wait, attempting to connect to 10.0.0.1..."});
}

// Three separate reasons for refusal, each tried alone: a text that is no address, a table that is
// hosting, and a connection already made. The last refusal must also leave the stored host address
// untouched.
TEST(ClientConnection, NoAttemptWhileHostingConnectedOrWithoutAnAddress) {
    ClientFixture client;
    EXPECT_FALSE(BeginConnect(client.table, "x", "me"));
    client.state.Hosting = true;
    EXPECT_FALSE(BeginConnect(client.table, "10.0.0.1", "me"));
    client.state.Hosting = false;
    client.Connect();
    EXPECT_FALSE(BeginConnect(client.table, "10.0.0.2", "me"));
    EXPECT_EQ(client.state.Client.HostAddress, "10.0.0.1");
}

TEST(ClientConnection, SuccessConnectsAndRingsTheDoorbell) {
    ClientFixture client;
    client.Connect();
    EXPECT_EQ(client.state.Client.Phase, ClientState::Connected);
    EXPECT_EQ(client.state.ClientConnected(), 1);
    EXPECT_EQ(client.state.Client.LocalAddress, "10.0.0.9");
    // The last sound is compared because the attempt itself has already recorded "Ringout".
    EXPECT_EQ(client.view.sounds.back(), "Doorbell");
    EXPECT_EQ(client.view.chatLines.back(), "Connected to Spades Host!");
}

TEST(ClientConnection, FailureReturnsToIdleWithANotice) {
    ClientFixture client;
    BeginConnect(client.table, "10.0.0.1", "me");
    ConnectFailed(client.table, "10.0.0.1");
    EXPECT_EQ(client.state.Client.Phase, ClientState::Idle);
    EXPECT_FALSE(client.view.menusConnected);
    EXPECT_EQ(client.view.notices,
              std::vector<std::string>{"Could not connect to HOST at 10.0.0.1"});
    // A second attempt is accepted only if the failure really cleared the first one.
    EXPECT_TRUE(BeginConnect(client.table, "10.0.0.1", "me"));
}

// Every way out of a table leaves the client idle with an empty table that
// no further host packet reaches.
struct Leaving {
    std::string name;
    void (*leave)(Table&);
    // An empty chat line or notice means that the case does not check it; the caption is compared
    // in every case.
    std::string chatLine;
    std::string notice;
    std::string caption;
};

class ClientLeaves : public ::testing::TestWithParam<Leaving> {};

TEST_P(ClientLeaves, BackToAnIdleTable) {
    ClientFixture client;
    // Seat 3 and connection 2 are both nonzero, so their return to 0 after leaving is a visible
    // change.
    client.Join(3, 2);
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("WHO", "", {{0, "@dealer"}})));
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("HERE", "", {{1, "7"}})));
    // Connecting has already reset the view, so the count is taken here and leaving must add
    // exactly one.
    const int resets = client.view.tableResets;
    GetParam().leave(client.table);
    const GameState& state = client.state;
    EXPECT_EQ(state.Client.Phase, ClientState::Idle);
    EXPECT_EQ(state.ClientConnected(), 0);
    EXPECT_EQ(state.MyConnection, 0);
    EXPECT_EQ(state.MySeat, 0);
    EXPECT_EQ(state.Hands[3][0], -1);
    EXPECT_TRUE(state.WhoList.empty());
    EXPECT_TRUE(client.view.whoList.empty());
    EXPECT_EQ(client.view.tableResets, resets + 1);
    EXPECT_FALSE(client.view.menusConnected);
    EXPECT_EQ(client.view.caption, GetParam().caption);
    if (!GetParam().chatLine.empty()) {
        EXPECT_EQ(client.view.chatLines.back(), GetParam().chatLine);
    }
    if (!GetParam().notice.empty()) {
        EXPECT_EQ(client.view.notices.back(), GetParam().notice);
    }
    // The handler that accepted packets above must now turn one down, since the client is idle.
    EXPECT_FALSE(HandleClientPacket(client.table, HostPacket("MSGBOX", "late", {})));
    EXPECT_TRUE(BeginConnect(client.table, "10.0.0.1", "me"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ClientLeaves,
                         ::testing::Values(Leaving{"Disconnect", Disconnect,
                                                   "Disconnected from host..", "", " Trumbello"},
                                           Leaving{"HostClosed", HostClosedConnection,
                                                   "Disconnected from host..", "", " Trumbello"},
                                           Leaving{"SendFoundItDead", ConnectionLost, "",
                                                   "You have been disconnected.", "Trumbello"}),
                         [](const auto& testCase) { return testCase.param.name; });

// After the loss the client is idle, so a later close adds no second message. The phase is then
// forced to Seated on a hosting table to show that hosting alone is enough to ignore the close.
TEST(ClientConnection, HostClosingIsIgnoredWhenAlreadyIdleOrHosting) {
    ClientFixture client;
    client.Join(2, 2);
    ConnectionLost(client.table);
    const auto lines = client.view.chatLines.size();
    HostClosedConnection(client.table);
    EXPECT_EQ(client.view.chatLines.size(), lines);
    client.state.Hosting = true;
    client.state.Client.Phase = ClientState::Seated;
    HostClosedConnection(client.table);
    EXPECT_EQ(client.state.Hosting, 1);
    EXPECT_EQ(client.view.chatLines.size(), lines);
}

// Seats 1 to 4 play and higher ones watch: seat 6 watches, seat 4 plays and seat 9 watches again.
// The view must turn to the new seat each time.
TEST(ClientConnection, SeatingPacketsMoveBetweenSeatedAndWatching) {
    ClientFixture client;
    client.Join(6, 3);
    EXPECT_EQ(client.state.Client.Phase, ClientState::Watching);
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("YOUJOIN", "4", {})));
    EXPECT_EQ(client.state.Client.Phase, ClientState::Seated);
    EXPECT_EQ(client.state.MySeat, 4);
    EXPECT_EQ(client.state.JustSeated, 1);
    EXPECT_EQ(client.view.seenFrom, 4);
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("YOUARE", "9", {})));
    EXPECT_EQ(client.state.Client.Phase, ClientState::Watching);
    EXPECT_EQ(client.view.seenFrom, 9);
}

TEST(ClientChat, LinesGoToTheHostEscaped) {
    ClientFixture client;
    client.Join(2, 2);
    HandleChatInput(client.table, "a~b ^96 end", "guest");
    const auto sent = client.Sent();
    // Join() empties the sink after the greeting, so the chat packet is the only one left.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].Command, "PCHAT");
    EXPECT_EQ(sent[0].Text, "<guest>a+b +96 end");
}

// A tilde becomes a plus, and so does a caret directly followed by 96, whose digits stay: "^96"
// turns into "+96". In "^^96" only the second caret starts the sequence, and "^9" is incomplete
// and passes unchanged.
TEST(EscapeChatText, NoSeparatorAndNoPacketEndSurvive) {
    EXPECT_EQ(EscapeChatText("~^96~^96x^9"), "++96++96x^9");
    EXPECT_EQ(EscapeChatText("^^96"), "^+96");
    EXPECT_EQ(EscapeChatText("plain"), "plain");
}

}  // namespace
}  // namespace trumbello
