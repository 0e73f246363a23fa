/*
 * Puts the host's controls to a game in progress and checks who is told, who is disconnected and
 * who sits where afterwards. Each test builds a fresh table that has come to rest on a person's
 * turn, applies a control, and then reads the game state, the host's own window and the packets
 * recorded per connection. The packet record keeps growing from the first join, so a test takes a
 * mark before the action and looks only at what follows it. The later tests cover a client asking
 * to watch a player and the host being asked to give a returning player the seat back.
 */
#include "net/host_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bidding.h"
#include "engine/driver.h"
#include "net/held_kicks.h"
#include "net/host_connections.h"
#include "net/host_fixture.h"
#include "net/rejoin_offer.h"

namespace trumbello {
namespace {

using testing_support::HostFixture;
using testing_support::Remote;
using Texts = std::vector<std::string>;

// bob (seat 2) and amy (seat 3) play with the host and a computer player in
// seat 4; the host has bid, so amy is to bid; eve watches from seat 5.
struct ControlTable : HostFixture {
    // The order matters. Bob and amy must join before Start, which seats people in join order, and
    // eve must join after it so that she lands in seat 5 as a spectator. The first driver run
    // stops at the host's bid, and the second stops at amy, because the turn passes from seat 1 to
    // seat 3. Chat and sounds are cleared last so that tests can compare the whole lists; sent
    // packets stay recorded.
    ControlTable() {
        bob = Join(2, "bob");
        amy = Join(3, "amy");
        Start();
        RunDriver();
        AcceptBid(table, 1, "4");
        RunDriver();
        eve = Join(5, "eve");
        view.chatLines.clear();
        view.sounds.clear();
    }
    // Stops as soon as a pass reports nothing more to do, which is when the table waits for a
    // person. The bound of 100 passes keeps a table that never comes to rest from hanging the
    // test.
    void RunDriver() {
        for (int pass = 0; pass < 100 && DriverPass(table); ++pass) {
        }
    }
    bool Apply(HostControl control, const std::string& entry) {
        return ApplyHostControl(table, control, entry);
    }
    // The match is exact, including upper and lower case, unlike the controls, which find amy
    // under "AMY".
    bool InWhoList(const std::string& entry) const {
        return std::find(state.WhoList.begin(), state.WhoList.end(), entry) != state.WhoList.end();
    }
    Remote bob, amy, eve;
};

TEST(HostKick, ThePlayerToActIsToldClosedAndReplacedAndTheComputerActsAtOnce) {
    ControlTable t;
    ASSERT_EQ(t.state.CurrentSeat, 3);
    const std::size_t mark = t.Mark();

    EXPECT_TRUE(t.Apply(HostControl::Kick, "AMY"));

    const Texts kicked{"*** amy has been kicked from the game."};
    // Connection 3 is amy's own, so the line has to go out before her connection is closed.
    for (const int connection : {2, 3, 5}) EXPECT_EQ(t.ChatSince(mark, connection), kicked);
    EXPECT_EQ(t.view.chatLines.back(), kicked[0]);
    EXPECT_EQ(t.sink.closed, std::vector<int>{3});
    // The seat stays in the game: a computer under another name takes it over, with connection 0
    // because no client is behind it any more.
    const SeatInfo& seat = t.state.Seats[3];
    EXPECT_EQ(seat.Kind, SeatKind::Computer);
    EXPECT_NE(seat.Name, "amy");
    EXPECT_EQ(seat.Connection, 0);
    EXPECT_TRUE(seat.Takeover);
    EXPECT_FALSE(t.InWhoList("amy"));
    EXPECT_EQ(t.view.whoList, t.state.WhoList);
    // Nothing reaches amy after the kick line; the others learn the new table.
    EXPECT_EQ(t.CommandsSince(mark, 3), Texts{"PCHAT"});
    EXPECT_EQ(t.CommandsSince(mark, 2), (Texts{"PCHAT", "WHO", "PTYPE", "NAMES"}));

    // Amy was due to bid when she was kicked. One driver run must make the computer bid for seat 3
    // and move the turn on, or the game would stand still.
    t.RunDriver();
    EXPECT_FALSE(t.state.Tally[3].Bid.empty());
    EXPECT_NE(t.state.CurrentSeat, 3);
}

// Eve only watched, so her seat turns into a computer without the takeover mark and is given out
// again. Cy comes on connection 6 and still gets seat 5.
TEST(HostKick, AKickedSpectatorsSeatGoesToTheNextNewcomer) {
    ControlTable t;
    t.Apply(HostControl::Kick, "eve");
    EXPECT_EQ(t.sink.closed, std::vector<int>{5});
    EXPECT_EQ(t.state.Seats[5].Kind, SeatKind::Computer);
    EXPECT_FALSE(t.state.Seats[5].Takeover);
    const Remote cy = t.Join(6, "cy");
    EXPECT_EQ(cy.seat, 5);
}

// A kicked person cannot come straight back from the same address; others
// can, and once the host lifts the kick so can the person.
TEST(HostKick, TheKickHoldsForTheAddressUntilTheHostLiftsIt) {
    ControlTable t;
    t.Apply(HostControl::Kick, "eve");
    t.Apply(HostControl::Kick, "eve");  // gone already: held once
    t.Apply(HostControl::Kick, "bob");
    // Three kicks leave two entries, because the second kick of eve finds nobody at the table.
    // Entries stand in the order of the kicks, so eve is at index 0 and bob at index 1.
    ASSERT_EQ(t.state.Host.HeldKicks.size(), 2u);
    EXPECT_EQ(t.state.Host.HeldKicks[0].Name, "eve");
    EXPECT_EQ(t.state.Host.HeldKicks[0].PeerAddress, t.AddressOf(5));

    std::size_t mark = t.Mark();
    // A new connection number with eve's old address shows that the address decides. Join would
    // not do here: it derives the address from the connection number and records a failure when no
    // "TELLME" comes.
    AcceptConnection(t.table, 6, t.AddressOf(5));
    EXPECT_EQ(t.CommandsSince(mark, 6), Texts{"MSGBOX"});
    EXPECT_EQ(t.PacketsSince(mark, 6)[0].Text, "Sorry, you have been kicked from this table.");
    EXPECT_EQ(t.sink.closed.back(), 6);
    for (int seat = 2; seat <= kMaxSeats; ++seat) EXPECT_NE(t.state.Seats[seat].Connection, 6);
    EXPECT_EQ(t.Join(7, "cy").seat, 5);  // another address

    // With two kicks held, the valid indexes are 0 and 1, so 2 is one past the end and must change
    // nothing. Lifting index 0 then moves bob down to that index.
    LiftKick(t.table, 2);  // no such kick
    LiftKick(t.table, 0);
    EXPECT_EQ(t.view.chatLines.back(), "*** The kick of eve (" + t.AddressOf(5) + ") is lifted.");
    ASSERT_EQ(t.state.Host.HeldKicks.size(), 1u);
    EXPECT_EQ(t.state.Host.HeldKicks[0].Name, "bob");
    mark = t.Mark();
    AcceptConnection(t.table, 6, t.AddressOf(5));
    const Texts greeting = t.CommandsSince(mark, 6);
    ASSERT_FALSE(greeting.empty());
    EXPECT_EQ(greeting.front(), "TELLME");
}

// One control that must come to nothing. An entry of "COMPUTER" is replaced in the test by the
// name seat 4 has at that moment, since the table below cannot know it.
struct Refusal {
    HostControl control;
    std::string entry;
    Texts hostLines;  // shown in the host's own chat window only
};

class RefusedControl : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedControl, ChangesNoSeatAndSendsNothing) {
    ControlTable t;
    const std::string computer = t.state.Seats[4].Name;
    const Refusal& c = GetParam();
    const std::string entry = c.entry == "COMPUTER" ? computer : c.entry;
    const std::size_t mark = t.Mark();
    const auto seats = t.state.Seats;

    t.Apply(c.control, entry);

    // An unchanged mark means that no packet went to any connection, not just to the person named.
    EXPECT_EQ(t.Mark(), mark);
    EXPECT_TRUE(t.sink.closed.empty());
    EXPECT_EQ(t.view.chatLines, c.hostLines);
    EXPECT_TRUE(t.view.sounds.empty());
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        EXPECT_EQ(t.state.Seats[seat].Kind, seats[seat].Kind) << seat;
        EXPECT_EQ(t.state.Seats[seat].Muted, seats[seat].Muted) << seat;
    }
}

// The entries cover the host's own "@host", an empty selection, an unknown name, the computer, and
// seats that people hold. Kick, mute and info answer for a computer with one line, while wake-up
// and ping stay silent. SeatNorth is refused because bob holds seat 2.
INSTANTIATE_TEST_SUITE_P(
    HostControls, RefusedControl,
    testing::Values(
        Refusal{HostControl::Kick, "@host", {}}, Refusal{HostControl::Kick, "", {}},
        Refusal{HostControl::Kick, "nobody", {}},
        Refusal{HostControl::Kick, "COMPUTER", {"*** Cannot kick computer player"}},
        Refusal{HostControl::Mute, "COMPUTER", {"*** Cannot mute computer player"}},
        Refusal{HostControl::Mute, "", {}},
        Refusal{HostControl::Info, "COMPUTER", {"*** Computer Player"}},
        Refusal{HostControl::Info, "@host", {}}, Refusal{HostControl::WakeUp, "COMPUTER", {}},
        Refusal{HostControl::WakeUp, "", {}}, Refusal{HostControl::Ping, "COMPUTER", {}},
        Refusal{HostControl::Ping, "nobody", {}},
        Refusal{HostControl::SeatWest, "eve", {}},  // amy holds seat 3
        Refusal{HostControl::SeatNorth, "amy", {}}, Refusal{HostControl::Cancel, "bob", {}}));

TEST(HostInfo, ShowsAddressConnectionMuteStateAndSeatInTheHostsWindowOnly) {
    ControlTable t;
    t.Arrive(t.eve, t.eve.Packet("REQUEST", "", {"AMY"}));
    // Set directly instead of through the mute control, so no mute line is announced.
    t.state.Seats[2].Muted = true;
    t.view.chatLines.clear();
    // Taken after eve's request to watch, so only packets caused by the two info calls would
    // count.
    const std::size_t mark = t.Mark();

    t.Apply(HostControl::Info, "eve");
    t.Apply(HostControl::Info, "bob");

    EXPECT_EQ(t.view.chatLines,
              (Texts{"*** eve Ip: 10.0.0.5", "*** User is on Instance 5",
                     "*** eve is not muted | eve is watching amy", "*** bob Ip: 10.0.0.2",
                     "*** User is on Instance 2", "*** bob is muted | bob is playing"}));
    EXPECT_EQ(t.Mark(), mark);
}

// The same control switches muting on and off, depending on the seat's present state.
TEST(HostMute, MutingTwiceRestoresThePersonsChatWithOneLineEachTime) {
    ControlTable t;
    std::size_t mark = t.Mark();
    t.Apply(HostControl::Mute, "amy");
    EXPECT_EQ(t.ChatSince(mark, 2), Texts{"*** amy has been muted."});
    EXPECT_TRUE(t.state.Seats[3].Muted);

    // A fresh mark separates the muted stretch: neither the chat line nor the sound request may
    // reach anyone, the host's window included.
    mark = t.Mark();
    t.Arrive(t.amy, t.amy.Packet("PCHAT", "<amy>flood"));
    t.Arrive(t.amy, t.amy.Packet("SREQ", "OHNO"));
    EXPECT_EQ(t.Mark(), mark);
    EXPECT_TRUE(t.view.sounds.empty());

    t.Apply(HostControl::Mute, "AMY");
    t.Arrive(t.amy, t.amy.Packet("PCHAT", "<amy>sorry"));
    // The mark still dates from before the muted packets, so this also proves that "flood" is not
    // delivered late. The line repeats the entry as given, "AMY", where the kick line uses the
    // seat's name.
    EXPECT_EQ(t.ChatSince(mark, 2), (Texts{"*** AMY has mute status removed.", "<amy>sorry"}));
    EXPECT_FALSE(t.state.Seats[3].Muted);
}

TEST(HostResynch, HandsAPlayerItsTurnAgainAndStaysOpenForNobody) {
    ControlTable t;
    EXPECT_FALSE(t.Apply(HostControl::Resynch, "eve"));  // a spectator plays nothing
    EXPECT_FALSE(t.Apply(HostControl::Resynch, ""));
    EXPECT_TRUE(t.view.chatLines.empty());

    const std::size_t mark = t.Mark();
    EXPECT_TRUE(t.Apply(HostControl::Resynch, "amy"));
    EXPECT_EQ(t.view.chatLines, Texts{"Attemping to ReSynch player with server..."});
    t.RunDriver();
    // Amy gets exactly one "TURN" from the control and the driver run together, and it is still
    // her turn to bid.
    EXPECT_EQ(t.CommandsSince(mark, 3), Texts{"TURN"});
    EXPECT_EQ(t.state.CurrentSeat, 3);
}

// North, west and east stand for seats 2, 3 and 4. Bob and amy hold the first two and a computer
// the third, so only east is open while the game runs.
TEST(HostSeatButtons, ASeatAPersonHoldsIsDisabledDuringAGameOnly) {
    ControlTable t;
    EXPECT_FALSE(HostControlEnabled(t.state, HostControl::SeatNorth));
    EXPECT_FALSE(HostControlEnabled(t.state, HostControl::SeatWest));
    EXPECT_TRUE(HostControlEnabled(t.state, HostControl::SeatEast));
    EXPECT_TRUE(HostControlEnabled(t.state, HostControl::Kick));
    t.state.GameStarted = false;
    EXPECT_TRUE(HostControlEnabled(t.state, HostControl::SeatWest));

    t.state.GameStarted = true;
    EXPECT_TRUE(t.Apply(HostControl::SeatEast, "EVE"));
    EXPECT_EQ(t.state.Seats[4].Name, "eve");
    EXPECT_EQ(t.state.Seats[4].Kind, SeatKind::Human);
    // Moving eve into the game leaves her old seat free, whereas kicking a spectator leaves a
    // computer there.
    EXPECT_EQ(t.state.Seats[5].Kind, SeatKind::Free);
}

TEST(HostWakeUpAndPing, GoToThatPersonOnly) {
    ControlTable t;
    const std::size_t mark = t.Mark();
    t.Apply(HostControl::WakeUp, "amy");
    t.Apply(HostControl::Ping, "eve");
    // The host hears the wake-up too, and amy gets it as a "SOUND" packet. Bob receives nothing
    // from either control.
    EXPECT_EQ(t.view.sounds, Texts{"WAKEUP"});
    const std::vector<GamePacket> toAmy = t.PacketsSince(mark, 3);
    ASSERT_EQ(toAmy.size(), 1u);
    EXPECT_EQ(toAmy[0].Command, "SOUND");
    EXPECT_EQ(toAmy[0].Text, "WAKEUP");
    EXPECT_EQ(t.CommandsSince(mark, 5), Texts{"PING"});
    EXPECT_TRUE(t.PacketsSince(mark, 2).empty());

    // "PREP" is the client's answer to "PING"; the host shows it under the name of the seat it
    // came from.
    t.Arrive(t.eve, t.eve.Packet("PREP"));
    EXPECT_EQ(t.view.chatLines, Texts{"### Ping Reply from eve"});
}

// A client in seat 6 watches and may ask, while one in seat 2 plays and may not. An empty entry is
// refused even for a spectator.
TEST(WhoListGesture, OnlyASpectatorsClientAsksToWatchWithoutTheHostsAt) {
    ControlTable t;
    t.BecomeClient();
    struct Case {
        int mySeat;
        std::string entry;
        bool sent;
    };
    for (const Case& c : {Case{6, "@host", true}, Case{6, "amy", true}, Case{2, "amy", false},
                          Case{6, "", false}}) {
        t.state.MySeat = c.mySeat;
        const std::size_t mark = t.Mark();
        EXPECT_EQ(RequestToWatch(t.table, c.entry), c.sent) << c.mySeat << c.entry;
        // On a client, packets for the host are recorded under connection 0.
        const std::vector<GamePacket> sent = t.PacketsSince(mark, 0);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].Command, "REQUEST");
            // "@host" is sent as "host", and "amy" goes out unchanged.
            EXPECT_EQ(sent[0].Params[0], c.entry.substr(c.entry.starts_with('@') ? 1 : 0));
        }
    }
    // The same seat and entry were sent in the loop above, so only the idle phase can stop the
    // request now.
    t.state.Client.Phase = ClientState::Idle;
    t.state.MySeat = 6;
    EXPECT_FALSE(RequestToWatch(t.table, "amy"));
}

TEST(Rejoin, APlayerWhoLeftAndComesBackIsOfferedTheSeatOnce) {
    ControlTable t;
    HandleDeparture(t.table, 2);
    ASSERT_EQ(t.state.Seats[2].Kind, SeatKind::Computer);
    const Remote back = t.Join(6, "BOB");
    ASSERT_EQ(back.seat, 6);
    // Joining must not open the question by itself. It is asked only when OfferSeatsBack is
    // called, outside packet handling.
    ASSERT_TRUE(t.prompts.questions.empty());  // not while packets are handled

    EXPECT_TRUE(OfferSeatsBack(t.table));

    EXPECT_EQ(t.prompts.questions, Texts{"BOB is back. Give BOB the seat again?"});
    // "BOB" matches the bob who left despite the different case, and the seat takes the new
    // spelling. His connection 6 moves with him from seat 6 to seat 2.
    EXPECT_EQ(t.state.Seats[2].Name, "BOB");
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Human);
    EXPECT_EQ(t.state.Seats[2].Connection, 6);
    EXPECT_EQ(t.sink.CommandsTo(6).back(), "NAMES");
    EXPECT_FALSE(OfferSeatsBack(t.table));
    EXPECT_EQ(t.prompts.questions.size(), 1u);
}

TEST(Rejoin, NoSaysOnceAndTheKickedAndStrangersAreNotAsked) {
    ControlTable t;
    t.prompts.answer = false;
    HandleDeparture(t.table, 2);
    t.Join(6, "bob");
    // False means that no seat was given back, even though the host was asked. The refusal uses up
    // the offer.
    EXPECT_FALSE(OfferSeatsBack(t.table));
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Computer);
    HandleDeparture(t.table, 6);
    t.Join(6, "bob");  // left again as a spectator: the seat was offered already
    t.Apply(HostControl::Kick, "amy");
    // Connection 7 has an address of its own, so the held kick does not turn amy away. She gets in
    // but is not offered the seat, and zed never had one.
    t.Join(7, "amy");
    t.Join(8, "zed");
    EXPECT_FALSE(OfferSeatsBack(t.table));
    EXPECT_EQ(t.prompts.questions.size(), 1u);
}

// The offer is checked against the table when it is about to be made, not when bob returns. Eve
// took seat 2 from the computer in between, so the host must not be asked at all.
TEST(Rejoin, AnOfferTheTableOvertookIsNotMade) {
    ControlTable t;
    HandleDeparture(t.table, 2);
    t.Join(6, "bob");
    t.Apply(HostControl::SeatNorth, "eve");  // the host gave the seat to someone else
    EXPECT_FALSE(OfferSeatsBack(t.table));
    EXPECT_TRUE(t.prompts.questions.empty());
    EXPECT_EQ(t.state.Seats[2].Name, "eve");
}

}  // namespace
}  // namespace trumbello
