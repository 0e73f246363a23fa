/*
 * Sends the host packets it must not act on and checks that the game stays exactly as it was. A
 * table is set up in the middle of bidding, passing or a trick with bob to act, one packet from
 * the case list is handed to the host's handler, and a snapshot from before is compared with the
 * state after. Packets that do not count as bob's decision are dropped in silence; a decision of
 * his that is not allowed brings him his "TURN" again, and a proper answer must then be accepted.
 * Two further tests cover the moment when the table waits for nobody.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/bid_options.h"
#include "net/host_fixture.h"
#include "net/host_packets.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using testing_support::HostFixture;
using testing_support::Remote;
using Texts = std::vector<std::string>;

// A table in the middle of a hand, waiting for bob in seat 2 (connection 2).
// Seat 3 is amy on connection 3, seat 6 the spectator eve on connection 6,
// seat 4 a computer. Hands are small and known.
struct WaitingTable : HostFixture {
    enum class Stage { Bidding, Passing, Trick };

    // Writes the state directly instead of joining and starting, so nothing has been sent and the
    // hands are known. Bob's turn is open in every stage, because TurnDone is false and
    // CurrentSeat is 2.
    explicit WaitingTable(Stage stage) {
        state.Rules = TestRules(state.Rules).Partners(true).BlindNil(false);
        Seat(2, "bob", 2);
        Seat(3, "amy", 3);
        Seat(6, "eve", 6);
        state.Seats[4].Kind = SeatKind::Computer;
        state.Seats[4].Name = "C3P0";
        state.GameStarted = true;
        state.RunState = RunState::Running;
        state.TurnDone = false;
        state.CurrentSeat = 2;
        GiveHand(1, {2, 15, 41, 30});
        GiveHand(2, {5, 20, 45, 31});
        GiveHand(3, {6, 21, 46, 32});
        GiveHand(4, {7, 22, 47, 33});
        if (stage == Stage::Bidding) {
            state.Stage = HandStage::Bidding();
            // The turn runs 1, 3, 2, 4, so with these two bids made bob is next.
            state.Tally[1].Bid = "4";
            state.Tally[3].Bid = "3";
        } else if (stage == Stage::Passing) {
            state.Rules = TestRules(state.Rules).Passing(2);
            state.Stage = HandStage::Passing();
        } else {
            state.Stage = HandStage::Tricks(0);
            state.TrickLeader = 1;
            state.TrickCards[1] = 41;  // hearts led
            state.TrickCards[3] = 46;
            // The hands are dealt again without 41 and 46, which now lie on the table. Bob keeps
            // 45, the card he can follow with.
            GiveHand(1, {2, 15, 30});
            GiveHand(3, {6, 21, 32});
        }
    }

    // The connection written here is what a packet's sender is checked against, so it must match
    // the Remote of the same person below.
    void Seat(int seat, const std::string& name, int connection) {
        SeatInfo& info = state.Seats[seat];
        info.Name = info.JoinName = name;
        info.Kind = SeatKind::Human;
        info.Connection = connection;
    }

    Remote bob{.seat = 2, .connection = 2, .name = "bob"};
    Remote amy{.seat = 3, .connection = 3, .name = "amy"};
    Remote eve{.seat = 6, .connection = 6, .name = "eve"};
};

// What a dropped packet must leave as it was.
auto GameOf(const GameState& s) {
    // Only the bid text of each tally goes into the snapshot.
    std::vector<std::string> bids;
    for (const SeatTally& tally : s.Tally) bids.push_back(tally.Bid);
    // The tuple holds copies, so a snapshot taken before a packet does not change along with the
    // state. A new piece of game state that a packet could alter has to be added here to be
    // covered.
    return std::make_tuple(s.Hands, s.TrickCards, s.ReceivedCards, bids, s.CurrentSeat, s.TurnDone,
                           s.Stage, s.SpadesBroken, s.LeadCounts);
}

// One packet and what should come of it. The packet is built by a function because it needs the
// Remotes of a table that exists only once the test runs. The connection it arrives on is given
// apart from the one in its trailer, so the two can disagree.
struct HostileCase {
    const char* name;
    WaitingTable::Stage stage;
    int connection;  // where it arrives
    std::function<std::string(const WaitingTable&)> packet;
    bool turnAgain;  // bob is sent his TURN again
};

// Builds a well-formed packet with any seat and connection in its trailer, whether or not somebody
// sits there.
std::string WithTrailer(const std::string& command, const std::string& text, int seat,
                        int connection) {
    const Remote forger{.seat = seat, .connection = connection, .name = ""};
    return forger.Packet(command, text);
}

using S = WaitingTable::Stage;
// The last field follows one rule: it is true only when the packet really comes from bob, who is
// to act, and carries a known decision that he may not make now. A wrong sender, a wrong turn or
// an unreadable packet gets no reply at all. Most cases go wrong in a single point; 45, for
// instance, is a card bob could play. The packets with a bad header or trailer are written out as
// text because Remote::Packet fills those fields in correctly.
const std::vector<HostileCase> kHostile = {
    // Whose packet it is.
    {"SeatOfAnotherConnection", S::Trick, 2,
     [](const WaitingTable&) { return WithTrailer("MYMOVE", "45", 3, 2); }, false},
    {"WrongSenderConnection", S::Trick, 2,
     [](const WaitingTable&) { return WithTrailer("MYMOVE", "45", 2, 3); }, false},
    {"ArrivingOnAnotherConnection", S::Trick, 3,
     [](const WaitingTable& t) { return t.bob.Packet("MYMOVE", "45"); }, false},
    {"ClaimsTheHostsSeat", S::Trick, 2,
     [](const WaitingTable&) { return WithTrailer("MYMOVE", "45", 1, 2); }, false},
    {"ClaimsSeatZero", S::Trick, 2,
     [](const WaitingTable&) { return WithTrailer("MYMOVE", "45", 0, 2); }, false},
    {"ClaimsAComputerSeat", S::Bidding, 2,
     [](const WaitingTable&) { return WithTrailer("MYBID", "3", 4, 2); }, false},
    {"OutOfTurnMove", S::Trick, 3,
     [](const WaitingTable& t) { return t.amy.Packet("MYMOVE", "21"); }, false},
    {"OutOfTurnBid", S::Bidding, 3,
     [](const WaitingTable& t) { return t.amy.Packet("MYBID", "3"); }, false},
    {"OutOfTurnPass", S::Passing, 3,
     [](const WaitingTable& t) {
         // Amy holds both 6 and 21, so only the turn is wrong.
         return t.amy.Packet("MYPASS", "", {"", "6", "21"});
     },
     false},
    {"SpectatorMove", S::Trick, 6,
     [](const WaitingTable& t) { return t.eve.Packet("MYMOVE", "45"); }, false},
    {"SpectatorBid", S::Bidding, 6,
     [](const WaitingTable& t) { return t.eve.Packet("MYBID", "3"); }, false},
    // The seat to act, with something it may not do now.
    {"BidDuringTricks", S::Trick, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYBID", "3"); }, true},
    {"PassDuringTricks", S::Trick, 2,
     [](const WaitingTable& t) {
         // These two cards would be a proper pass in the passing stage, as the honest answer
         // further down shows.
         return t.bob.Packet("MYPASS", "", {"", "5", "20"});
     },
     true},
    {"MoveDuringBidding", S::Bidding, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYMOVE", "45"); }, true},
    {"BidDuringPassing", S::Passing, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYBID", "3"); }, true},
    {"CardNotHeld", S::Trick, 2, [](const WaitingTable& t) { return t.bob.Packet("MYMOVE", "46"); },
     true},
    {"CardNotFollowingSuit", S::Trick, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYMOVE", "5"); }, true},
    {"CardThatIsNoNumber", S::Trick, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYMOVE", "45x"); }, true},
    {"CardMissing", S::Trick, 2, [](const WaitingTable& t) { return t.bob.Packet("MYMOVE", ""); },
     true},
    {"GoneCard", S::Trick, 2, [](const WaitingTable& t) { return t.bob.Packet("MYMOVE", "-1"); },
     true},
    {"BidNotOffered", S::Bidding, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYBID", "14"); }, true},
    {"BidOfARuleThatIsOff", S::Bidding, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYBID", "Blind Nil"); }, true},
    {"BidInOtherLetters", S::Bidding, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYBID", "nil"); }, true},
    {"EmptyBid", S::Bidding, 2, [](const WaitingTable& t) { return t.bob.Packet("MYBID", ""); },
     true},
    {"PassWithDuplicates", S::Passing, 2,
     [](const WaitingTable& t) {
         // Two slots are filled as required, but with the same card, so counting alone would not
         // catch it.
         return t.bob.Packet("MYPASS", "", {"", "5", "5"});
     },
     true},
    {"PassTooFew", S::Passing, 2,
     [](const WaitingTable& t) {
         return t.bob.Packet("MYPASS", "", {"", "5"});
     },
     true},
    {"PassTooMany", S::Passing, 2,
     [](const WaitingTable& t) {
         // Bob holds all three cards, and the rules here ask for two.
         return t.bob.Packet("MYPASS", "", {"", "5", "20", "45"});
     },
     true},
    {"PassNotHeld", S::Passing, 2,
     [](const WaitingTable& t) {
         // The 5 is bob's own, but the 6 is in amy's hand. One bad card must spoil the whole pass,
         // with the 5 left where it is.
         return t.bob.Packet("MYPASS", "", {"", "5", "6"});
     },
     true},
    {"PassWithSlotZero", S::Passing, 2,
     [](const WaitingTable& t) {
         // Slots 1 and 2 alone would be a valid pass. The filled slot 0 makes it invalid, and it
         // must not simply be ignored.
         return t.bob.Packet("MYPASS", "", {"7", "5", "20"});
     },
     true},
    {"PassOfNoNumbers", S::Passing, 2,
     [](const WaitingTable& t) {
         // The 5 is valid and comes first, so nothing may be moved before every slot has been
         // read.
         return t.bob.Packet("MYPASS", "", {"", "5", "x"});
     },
     true},
    // Not a decision at all.
    {"UnknownCommand", S::Trick, 2,
     [](const WaitingTable& t) { return t.bob.Packet("MYWIN", "45"); }, false},
    {"CommandInLowerCase", S::Trick, 2,
     [](const WaitingTable& t) { return t.bob.Packet("mymove", "45"); }, false},
    {"WrongMagic", S::Trick, 2,
     [](const WaitingTable&) { return std::string("12345~1~~MYMOVE~45~2~2~^96"); }, false},
    {"WrongVersion", S::Trick, 2,
     [](const WaitingTable&) { return std::string("29841~2~~MYMOVE~45~2~2~^96"); }, false},
    {"UnreadableTrailer", S::Trick, 2,
     [](const WaitingTable&) { return std::string("29841~1~~MYMOVE~45~two~2~^96"); }, false},
    {"Garbage", S::Trick, 2, [](const WaitingTable&) { return std::string("\x01\xff garbage"); },
     false},
    {"Nothing", S::Trick, 2, [](const WaitingTable&) { return std::string(); }, false},
};

class HostileClient : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileClient, IsDroppedAndTheGameGoesOnUnchanged) {
    const HostileCase& c = GetParam();
    WaitingTable t(c.stage);
    const auto before = GameOf(t.state);
    // Nothing has been sent at this table yet, but the mark keeps the checks below independent of
    // that.
    const std::size_t mark = t.Mark();

    HandleHostPacket(t.table, c.connection, c.packet(t));

    EXPECT_EQ(GameOf(t.state), before);
    EXPECT_TRUE(t.view.chatLines.empty());
    // Amy and eve must not notice anything, even when bob is asked again.
    for (const int other : {3, 6}) EXPECT_TRUE(t.CommandsSince(mark, other).empty()) << other;
    const std::vector<GamePacket> toBob = t.PacketsSince(mark, 2);
    // For a dropped packet bob must not hear anything either, and there is no new question to
    // answer.
    if (!c.turnAgain) {
        EXPECT_TRUE(toBob.empty());
        return;
    }
    ASSERT_EQ(toBob.size(), 1u);
    EXPECT_EQ(toBob[0].Command, "TURN");
    EXPECT_EQ(toBob[0].Params[0], "2");
    // The mode the repeated "TURN" must carry: "0" for a card, "-2" for a pass and "-1" for a bid.
    const std::string mode = c.stage == S::Trick ? "0" : c.stage == S::Passing ? "-2" : "-1";
    EXPECT_EQ(toBob[0].Params[7], mode);
    if (c.stage == S::Trick) {
        // The question also repeats the trick so far: slot 1 has the 41 that seat 1 led, and slot
        // 2 has "-1" because bob in seat 2 has not played.
        EXPECT_EQ(toBob[0].Params[1], "41");
        EXPECT_EQ(toBob[0].Params[2], "-1");
    }

    // The honest answer after the refusal is taken.
    if (c.stage == S::Bidding) {
        // Makes sure that 3 is on offer, so that a refusal below cannot come from the choice of
        // bid.
        const std::vector<std::string> offered = BidOptionsFor(t.state, 2).Offered();
        ASSERT_NE(std::find(offered.begin(), offered.end(), "3"), offered.end());
    }
    const std::string honest = c.stage == S::Trick     ? t.bob.Packet("MYMOVE", "45")
                               : c.stage == S::Passing ? t.bob.Packet("MYPASS", "", {"", "5", "20"})
                                                       : t.bob.Packet("MYBID", "3");
    HandleHostPacket(t.table, 2, honest);
    // The refusal must have left the turn open: the answer completes it, and seat 4 comes after
    // seat 2 in all three stages.
    EXPECT_EQ(t.state.TurnDone, 1);
    EXPECT_EQ(t.state.CurrentSeat, 4);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Packets, HostileClient, ::testing::ValuesIn(kHostile),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HostileClient, ADecisionTheTableDoesNotWaitForIsDropped) {
    // The trick is complete and the driver has not yet settled it: the next
    // seat is current but has not been asked.
    WaitingTable t(S::Trick);
    t.state.TrickCards[2] = 45;
    t.state.TrickCards[4] = 47;
    t.state.CurrentSeat = 2;
    // With the turn marked as done, seat 2 is current only in name. Bob does hold the 20, so
    // neither the seat nor the hand gives a reason to refuse it.
    t.state.TurnDone = true;
    const auto before = GameOf(t.state);
    const std::size_t mark = t.Mark();
    HandleHostPacket(t.table, 2, t.bob.Packet("MYMOVE", "20"));
    EXPECT_EQ(GameOf(t.state), before);
    // Here he gets no new "TURN" either, unlike after a refused decision, because the table was
    // not waiting for him.
    EXPECT_EQ(t.Mark(), mark);
}

TEST(HostileClient, ABidCannotBeChangedBeforeTheDriverEndsBidding) {
    // Bob bid first; after the fourth bid the turn has come round to him
    // again, but bidding is over.
    WaitingTable t(S::Bidding);
    // Together with the bids of seats 1 and 3 from the constructor, this makes all four.
    t.state.Tally[2].Bid = "4";
    t.state.Tally[4].Bid = "2";
    t.state.TurnDone = true;
    const std::size_t mark = t.Mark();
    HandleHostPacket(t.table, 2, t.bob.Packet("MYBID", "2"));
    // The old bid of 4 must stand, although the packet comes from the current seat on its own
    // connection and the stage is still bidding.
    EXPECT_EQ(t.state.Tally[2].Bid, "4");
    EXPECT_EQ(t.state.CurrentSeat, 2);
    EXPECT_EQ(t.Mark(), mark);
}

}  // namespace
}  // namespace trumbello
