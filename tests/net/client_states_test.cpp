// Which host commands the client takes in which of its states, through its
// real packet handling: every packet here is well formed, so a drop is the
// state's doing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "net/client_harness.h"
#include "net/client_packets.h"
#include "protocol/hand_messages.h"
#include "protocol/table_messages.h"
#include "protocol/trick_messages.h"
#include "wire/packet_codec.h"

namespace trumbello {
namespace {

using testing_support::ClientFixture;

// How far the client has come when the packet arrives: connected but not yet greeted, seated as a
// player, or watching from a seat beyond the four players.
enum class Standing { Connected, Seated, Watching };

// One row of the table: the standing to set up, the packet's text and whether the client should
// take it. Name ends up in the test's name, so it must be unique.
struct StateCase {
    const char* Name;
    Standing Where;
    std::string Wire;
    bool Accepted;
};

// Goes through the same Encode and serializer as real traffic, so a row cannot fail over a slip in
// hand-written packet text.
template <typename Message>
std::string Wire(const Message& message) {
    return SerializePacket(protocol::Encode(message));
}

// Thirteen different cards, a full hand. Its Cards also serve as the watched hand, so the player's
// and the spectator's rows differ in the command and not in the cards.
protocol::OwnHand AHand() {
    return {false, {28, 29, 30, 38, 5, 8, 43, 47, 49, 51, 16, 22, 25}};
}

// Seat 3 leads to an empty table. Neither the player in seat 2 nor the spectator in seat 6 is on
// turn, so the packet asks nothing of the client that takes it.
protocol::Turn PlayTurn() {
    protocol::Turn turn;
    turn.Seat = 3;
    turn.Pictures = {-1, -1, -1, -1};
    turn.TrickLeader = 3;
    return turn;
}

class ClientStates : public testing::TestWithParam<StateCase> {};

// Brings a fresh client to the row's standing, notes seat, connection, phase and packets sent, and
// then hands over the packet. The notes are taken after the joining steps, because those change
// all of these values.
TEST_P(ClientStates, TakesACommandOnlyWhereItCanCome) {
    const StateCase& c = GetParam();
    ClientFixture client;
    if (c.Where == Standing::Connected) client.Connect();
    if (c.Where == Standing::Seated) client.Join(2, 2);
    if (c.Where == Standing::Watching) client.Join(6, 6);
    const int seat = client.state.MySeat;
    const int connection = client.state.MyConnection;
    const ClientState phase = client.state.Client.Phase;
    const std::size_t sent = client.Sent().size();

    EXPECT_EQ(HandleClientPacket(client.table, c.Wire), c.Accepted);
    // Only a refusal is checked further, since an accepted packet may rightly change any of these:
    // a greeting gives a new seat, connection and phase and is answered.
    if (!c.Accepted) {
        EXPECT_EQ(client.state.MySeat, seat);
        EXPECT_EQ(client.state.MyConnection, connection);
        EXPECT_EQ(client.state.Client.Phase, phase);
        EXPECT_EQ(client.Sent().size(), sent);
    }
}

// The same greeting is used for all three standings, so only the standing can explain why it is
// taken once and refused twice.
const protocol::TellMe kGreeting{3, 3, "dealer"};

// The rows are best read across the standings. An own hand is taken by a player and refused before
// the greeting and by a spectator; YouJoin works the other way round between player and spectator;
// a turn is taken by both but not before the greeting. A new host command should get a row for
// each standing in which its answer differs.
INSTANTIATE_TEST_SUITE_P(
    Table, ClientStates,
    testing::Values(
        // Before the greeting: the greeting itself, or the notice of a refusal.
        StateCase{"GreetedOnce", Standing::Connected, Wire(kGreeting), true},
        StateCase{"RefusedBeforeTheGreeting", Standing::Connected,
                  Wire(protocol::Notice{"Sorry, the table is full."}), true},
        StateCase{"NoChatBeforeTheGreeting", Standing::Connected, Wire(protocol::ChatLine{"hi"}),
                  false},
        StateCase{"NoTurnBeforeTheGreeting", Standing::Connected, Wire(PlayTurn()), false},
        StateCase{"NoHandBeforeTheGreeting", Standing::Connected, Wire(AHand()), false},
        StateCase{"NoGameBeforeTheGreeting", Standing::Connected, Wire(protocol::YouAre{2}), false},
        // A player: no second greeting, no spectator's packets.
        StateCase{"PlayerNotGreetedTwice", Standing::Seated, Wire(kGreeting), false},
        StateCase{"PlayerTakesItsHand", Standing::Seated, Wire(AHand()), true},
        StateCase{"PlayerTakesReceivedCards", Standing::Seated,
                  Wire(protocol::ReceivedCards{{35, 37}}), true},
        StateCase{"PlayerSeesNoWatchedHand", Standing::Seated,
                  Wire(protocol::WatchedHand{AHand().Cards}), false},
        StateCase{"PlayerIsNotSeatedAgain", Standing::Seated, Wire(protocol::YouJoin{3}), false},
        StateCase{"PlayerTakesANewGame", Standing::Seated, Wire(protocol::YouAre{2}), true},
        StateCase{"PlayerTakesATurn", Standing::Seated, Wire(PlayTurn()), true},
        StateCase{"PlayerTakesAMove", Standing::Seated, Wire(protocol::Move{3, 13}), true},
        StateCase{"PlayerTakesChat", Standing::Seated, Wire(protocol::ChatLine{"hi"}), true},
        // A spectator: no second greeting, no player's packets.
        StateCase{"SpectatorNotGreetedTwice", Standing::Watching, Wire(kGreeting), false},
        StateCase{"SpectatorTakesTheWatchedHand", Standing::Watching,
                  Wire(protocol::WatchedHand{AHand().Cards}), true},
        StateCase{"SpectatorHasNoOwnHand", Standing::Watching, Wire(AHand()), false},
        StateCase{"SpectatorReceivesNoCards", Standing::Watching,
                  Wire(protocol::ReceivedCards{{35, 37}}), false},
        StateCase{"SpectatorIsSeated", Standing::Watching, Wire(protocol::YouJoin{3}), true},
        StateCase{"SpectatorTakesANewHand", Standing::Watching, Wire(protocol::ResetHand{}), true},
        StateCase{"SpectatorTakesATurn", Standing::Watching, Wire(PlayTurn()), true}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace trumbello
