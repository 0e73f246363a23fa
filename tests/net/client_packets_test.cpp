/*
 * Feeds packet texts, as a table's host would send them, to HandleClientPacket and checks the
 * client's state, its view and the packets it sends back. A test starts from a bare ClientFixture
 * or from SeatedClient, whose constructor joins seat 2 and then feeds the rules, a hand and a turn
 * in that order. DroppedPacket runs a table of unfit packets against that client and compares
 * Fingerprint texts taken before and after, so a refusal must leave no trace. The tests after it
 * follow single commands to their exact effect, at times after setting a state field by hand.
 * Every test builds its own client, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/trick_play.h"
#include "net/client_harness.h"
#include "net/client_packets.h"

namespace trumbello {
namespace {

using testing_support::ClientFixture;
using testing_support::HostPacket;
using Slots = std::map<int, std::string>;

// Everything a host packet could change on the client, as one text.
std::string Fingerprint(const GameState& s) {
    // A field that host packets begin to change has to be written here too, or DroppedPacket
    // cannot notice when a refused packet altered it.
    std::ostringstream out;
    out << s.MySeat << '/' << s.MyConnection << '/' << s.Stage.Number() << '/' << s.CurrentSeat
        << '/' << s.TrickLeader << '/' << s.SpadesBroken << '/' << s.FirstTrick << '/'
        << s.LocalTurn << '/' << LeadsTrick(s) << '/' << s.ReceivedShown << '/' << s.NeededBid
        << '/' << s.GameOver << '/' << s.JustSeated << '/' << static_cast<int>(s.Client.Phase)
        << '/' << static_cast<int>(s.Client.Open) << '|';
    // The hands of all seats are written, not just the client's own, so a card that lands at a
    // wrong seat shows up as well.
    for (const auto& hand : s.Hands)
        for (const Card c : hand) out << c << ',';
    for (const Card c : s.TrickCards) out << c << ',';
    for (const Card c : s.LastTrick) out << c << ',';
    for (const int p : s.BidPermissions) out << p << ',';
    for (const int c : s.LeadCounts) out << c << ',';
    for (const auto& t : s.Tally)
        out << t.Bid << ':' << t.Score << ':' << t.Bags << ':' << t.Caught << ':' << t.BagPenalty
            << ';';
    for (const auto& seat : s.Seats) out << seat.Name << ':' << SeatKindText(seat.Kind) << ';';
    for (const int p : s.HandPoints) out << p << ',';
    for (const auto& entry : s.WhoList) out << entry << ';';
    out << s.PartnershipHistory << '|' << s.IndividualHistory << '|' << s.Rules.PassCount
        << s.Rules.TargetScore << s.Rules.PlayWithPartners << s.Rules.BagLimit;
    return out.str();
}

// Seat 2 at a table in trick play, holding a hand and knowing the rules.
struct SeatedClient : ClientFixture {
    // The order matters: the client has to be seated before it takes a hand or a turn, and the
    // turn comes last so that its slot 7, "0", leaves the table at the first trick.
    SeatedClient() {
        Join(2, 2);
        // The text carries the target score, 500. Slot 13 is the pass count, 2, which the pass
        // button shows later, and slot 15 is the bag limit, 10.
        Feed(HostPacket(
            "STARTINFO", "500",
            {{0, "1"},  {1, "1"},   {2, "1"},    {3, "1"},  {4, "1"},  {5, "0"},  {6, "0"},
             {7, "1"},  {8, "0"},   {9, "1"},    {10, "1"}, {11, "4"}, {12, "1"}, {13, "2"},
             {14, "1"}, {15, "10"}, {16, "100"}, {17, "0"}, {18, "0"}, {19, "0"}}));
        Feed(HostPacket("HERE", "", HandSlots()));
        Feed(HostPacket("TURN", "",
                        {{0, "3"},
                         {1, "-1"},
                         {2, "-1"},
                         {3, "-1"},
                         {4, "-1"},
                         {5, "0"},
                         {6, "3"},
                         {7, "0"},
                         {8, "1"},
                         {9, "0"}}));
        // Joining makes the client send packets of its own. They are thrown away here so that a
        // test counts only what its own packets set off.
        sink.sent.clear();
    }
    // ASSERT_TRUE needs a function that returns void, so the constructor cannot use it directly.
    // When it fails it leaves only Feed, and the caller goes on with its next step; the packet's
    // text is printed to tell which one was refused.
    void Feed(const std::string& text) { ASSERT_TRUE(HandleClientPacket(table, text)) << text; }
    // Slots 1 to 13 hold the cards 4, 8, 12 and so on up to 52. The client stores them from index
    // 0, so slot 3, card 12, ends up as Hands[2][2]. Slot 0 is left empty, which marks a fresh
    // deal; another test puts "9999" there.
    static Slots HandSlots() {
        Slots slots{{0, ""}};
        for (int i = 1; i <= 13; ++i) slots[i] = std::to_string(i * 4);
        return slots;
    }
};

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores, as GoogleTest demands.
struct BadPacket {
    std::string name;
    std::string text;
};

// Builds a TURN packet that is sound until changed: seat 2 to move, no cards on the table (slots 1
// to 4), leader 3 in slot 6, first trick in slot 7. A case then spoils one value, and the drop can
// be put down to that value.
std::string Turn(Slots changes) {
    Slots slots{{0, "2"}, {1, "-1"}, {2, "-1"}, {3, "-1"}, {4, "-1"},
                {5, "0"}, {6, "3"},  {7, "0"},  {8, "0"},  {9, "0"}};
    // Assigning by key both replaces a default and adds a slot the defaults lack, such as the bid
    // permissions from slot 10 on.
    for (const auto& [slot, value] : changes) slots[slot] = value;
    return HostPacket("TURN", "", slots);
}

// Builds a STARTINFO packet with one slot of the caller's choosing. Every slot starts as "1",
// which suits the flags, and the slots that need another number are set afterwards.
std::string StartInfo(int slot, std::string value) {
    Slots slots;
    for (int i = 0; i < 20; ++i) slots[i] = "1";
    slots[11] = "4";
    slots[13] = "2";
    slots[15] = "10";
    slots[16] = "100";
    // This comes last so that the wanted value wins over the defaults: StartInfo(13, "7") sets
    // slot 13 to "1", then "2", then "7".
    slots[slot] = std::move(value);
    return HostPacket("STARTINFO", "500", slots);
}

// Takes one BadPacket per run; the seated client is made inside the test body, so each packet
// meets the same fresh table.
class DroppedPacket : public ::testing::TestWithParam<BadPacket> {};

// A refusal has to be complete: false is returned, the state reads the same, the view shows and
// plays nothing new, and no answer goes out. A handler that stored some slots before it found the
// bad one would fail on the fingerprint.
TEST_P(DroppedPacket, ChangesNothingAndSendsNothing) {
    SeatedClient client;
    const std::string before = Fingerprint(client.state);
    // The view is not part of the fingerprint, so its growth is measured by the summed lengths of
    // four lists. Joining may already have filled them, which is why the sum is compared with an
    // earlier one and not with zero.
    const auto shownBefore = client.view.chatLines.size() + client.view.notices.size() +
                             client.view.sounds.size() + client.view.markers.size();
    EXPECT_FALSE(HandleClientPacket(client.table, GetParam().text));
    EXPECT_EQ(Fingerprint(client.state), before);
    EXPECT_EQ(client.view.chatLines.size() + client.view.notices.size() +
                  client.view.sounds.size() + client.view.markers.size(),
              shownBefore);
    EXPECT_TRUE(client.sink.sent.empty());
}

// Many cases sit just outside a range: connections 0 and 21, seats 1 and 21 in a greeting, table
// seats 0 and 5. What a card slot may hold depends on the command: HERE takes -1 as a gap but not
// -2, while MOVE takes neither -1 nor 0, since a move needs a real card. WatchedHandAtAPlayerSeat
// is dropped because of where the client sits. The first texts are written out by hand because
// HostPacket would give them a proper frame.
INSTANTIATE_TEST_SUITE_P(
    HostPackets, DroppedPacket,
    ::testing::Values(
        BadPacket{"NotAPacket", "hello there"}, BadPacket{"Empty", ""},
        BadPacket{"WrongMagic", "29842~1~~MSGBOX~hi~1~1~^96"},
        BadPacket{"WrongVersion", "29841~2~~MSGBOX~hi~1~1~^96"},
        BadPacket{"UnreadableTrailer", "29841~1~~MSGBOX~hi~one~1~^96"},
        BadPacket{"UnknownCommand", HostPacket("SHUFFLE", "", {})},
        BadPacket{"LowerCaseCommand", HostPacket("msgbox", "hi", {})},
        BadPacket{"ReservedCommand", HostPacket("TI", "", {})},
        BadPacket{"TellMeConnectionZero", HostPacket("TELLME", "", {{0, "0"}, {1, "3"}})},
        BadPacket{"TellMeConnection21", HostPacket("TELLME", "", {{0, "21"}, {1, "3"}})},
        BadPacket{"TellMeSeatOne", HostPacket("TELLME", "", {{0, "2"}, {1, "1"}})},
        BadPacket{"TellMeSeat21", HostPacket("TELLME", "", {{0, "2"}, {1, "21"}})},
        BadPacket{"TellMeSeatText", HostPacket("TELLME", "", {{0, "2"}, {1, "two"}})},
        BadPacket{"StartInfoPassCount7", StartInfo(13, "7")},
        BadPacket{"StartInfoFlag2", StartInfo(9, "2")},
        BadPacket{"StartInfoBagLimit0", StartInfo(15, "0")},
        BadPacket{"StartInfoNoTarget", HostPacket("STARTINFO", "0", {})},
        BadPacket{"SeatKindRobot", HostPacket("PTYPE", "", {{1, "Human"}, {2, "Robot"}})},
        BadPacket{"YouAreSeatOne", HostPacket("YOUARE", "1", {})},
        BadPacket{"YouAreSeat21", HostPacket("YOUARE", "21", {})},
        BadPacket{"YouJoinSpectatorSeat", HostPacket("YOUJOIN", "5", {})},
        BadPacket{"YouJoinNoSeat", HostPacket("YOUJOIN", "", {})},
        BadPacket{"HereCard55", HostPacket("HERE", "", {{1, "55"}})},
        BadPacket{"HereCardMinus2", HostPacket("HERE", "", {{13, "-2"}})},
        BadPacket{"HereCardText", HostPacket("HERE", "", {{5, "ace"}})},
        BadPacket{"WatchedHandAtAPlayerSeat", HostPacket("MYHAND", "", {{0, "3"}})},
        BadPacket{"BidLabelTooHigh", HostPacket("BIDS", "", {{1, "Bid:14 Caught:0"}})},
        BadPacket{"BidLabelWithoutBid", HostPacket("BIDS", "", {{1, "Caught:0"}})},
        BadPacket{"BidInfoSeat0",
                  HostPacket("BIDINFO", "", {{0, "Bid:3 Caught:0"}, {1, "0"}, {2, "3"}})},
        BadPacket{"BidInfoSeat5",
                  HostPacket("BIDINFO", "", {{0, "Bid:3 Caught:0"}, {1, "5"}, {2, "3"}})},
        BadPacket{"BidInfoBlind7",
                  HostPacket("BIDINFO", "", {{0, "Bid:3 Caught:0"}, {1, "3"}, {2, "Blind 7"}})},
        BadPacket{"ReceivedCardZero", HostPacket("LOOKIE", "", {{1, "4"}, {2, "0"}})},
        BadPacket{"TurnSeat0", Turn({{0, "0"}})}, BadPacket{"TurnSeat5", Turn({{0, "5"}})},
        BadPacket{"TurnMode1", Turn({{7, "1"}})}, BadPacket{"TurnModeMinus3", Turn({{7, "-3"}})},
        BadPacket{"TurnTrickCard55", Turn({{3, "55"}})}, BadPacket{"TurnLeader0", Turn({{6, "0"}})},
        BadPacket{"TurnBidPermission2", Turn({{7, "-1"}, {10, "2"}})},
        BadPacket{"TurnNeededBid14", Turn({{7, "-1"}, {9, "14"}})},
        BadPacket{"MoveSeat5", HostPacket("MOVE", "", {{0, "5"}, {1, "8"}})},
        BadPacket{"MoveCard0", HostPacket("MOVE", "", {{0, "3"}, {1, "0"}})},
        BadPacket{"MoveCardGone", HostPacket("MOVE", "", {{0, "3"}, {1, "-1"}})},
        BadPacket{"MoveCard59", HostPacket("MOVE", "", {{0, "3"}, {1, "59"}})},
        BadPacket{
            "TrickWinner0",
            HostPacket(
                "ANI",
                "", {{0, "0"}, {1, "4"}, {2, "8"}, {3, "12"}, {4, "16"}, {5, "Bid:3 Caught:1"}})},
        BadPacket{
            "TrickCardGone",
            HostPacket(
                "ANI",
                "", {{0, "1"}, {1, "-1"}, {2, "8"}, {3, "12"}, {4, "16"}, {5, "Bid:3 Caught:1"}})},
        BadPacket{
            "TrickLabelUnread",
            HostPacket(
                "ANI",
                "",
                {{0, "1"}, {1, "4"}, {2, "8"}, {3, "12"}, {4, "16"}, {5, "Bid:3 Caught:many"}})},
        BadPacket{"ScoreUnread", HostPacket("SCOREUPDATE", "",
                                            {{0, "1e3"}, {1, "10"}, {3, "0 Bags"}, {4, "0 Bags"}})},
        BadPacket{
            "BagsUnread",
            HostPacket("SCOREUPDATE", "", {{0, "10"}, {1, "10"}, {3, "many Bags"}, {4, "0 Bags"}})},
        BadPacket{"SummaryCaught14", HostPacket("AFTER", "", {{0, "3"}, {4, "14"}})},
        BadPacket{"SummaryBidUnknown", HostPacket("AFTER", "", {{0, "lots"}})},
        BadPacket{"Winner0", HostPacket("THEWINNER", "", {{0, "0"}})},
        BadPacket{"Winner5", HostPacket("THEWINNER", "", {{0, "5"}})},
        BadPacket{"UnknownSound", HostPacket("SOUND", "Ringout", {})}),
    [](const auto& testCase) { return testCase.param.name; });

// The first packet meets a client that never connected. For the second the phase is set to
// Connected, which leaves Hosting as the ground for refusing: a table that hosts takes no orders
// from a host.
TEST(HandleClientPacket, NothingCountsWhileNotConnected) {
    ClientFixture client;
    EXPECT_FALSE(HandleClientPacket(client.table, HostPacket("MSGBOX", "hi", {})));
    client.state.Hosting = true;
    client.state.Client.Phase = ClientState::Connected;
    EXPECT_FALSE(HandleClientPacket(client.table, HostPacket("MSGBOX", "hi", {})));
    EXPECT_TRUE(client.view.notices.empty());
}

// Slot 0 gives the connection, slot 1 the seat and slot 2 the host's name. Seat 7 lies beyond the
// four players' seats, so the client ends up Watching and not Seated.
TEST(HandleClientPacket, TellMeIsAnsweredWithStatusAndTheJoinLine) {
    ClientFixture client;
    client.Connect("longnickname");
    ASSERT_TRUE(HandleClientPacket(client.table,
                                   HostPacket("TELLME", "", {{0, "4"}, {1, "7"}, {2, "dealer"}})));
    EXPECT_EQ(client.state.MyConnection, 4);
    EXPECT_EQ(client.state.MySeat, 7);
    EXPECT_EQ(client.state.Client.Phase, ClientState::Watching);
    EXPECT_EQ(client.view.caption, " Trumbello: Connected to dealer's table");
    const auto sent = client.Sent();
    // An ASSERT, because the lines below index into the list and would read past its end if an
    // answer were lacking.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].Command, "MYSTATUS");
    EXPECT_EQ(sent[0].Params[0], "10.0.0.9");
    // The status carries the nickname cut to eight letters, "longnick", while the join line below
    // keeps all twelve.
    EXPECT_EQ(sent[0].Params[1], "longnick");
    EXPECT_EQ(sent[0].Params[2], "4");
    EXPECT_EQ(sent[1].Command, "PCHAT");
    EXPECT_EQ(sent[1].Text, "*** longnickname (10.0.0.9) has joined the game with version 1.0c");
    // Both answers already bear the new seat and connection, so the client has to store them from
    // the greeting before it replies.
    for (const GamePacket& packet : sent) {
        EXPECT_EQ(packet.SenderSeat, 7);
        EXPECT_EQ(packet.SenderConnection, 4);
    }
}

// TELLMEMORE is taken as TELLME. The packet also has no slot 2, which shows that a greeting
// without the host's name is accepted; seat 3 is a player's, hence Seated and the table seen from
// that seat.
TEST(HandleClientPacket, AGreetingIsKnownByItsFirstSixLetters) {
    ClientFixture client;
    client.Connect();
    EXPECT_TRUE(
        HandleClientPacket(client.table, HostPacket("TELLMEMORE", "", {{0, "2"}, {1, "3"}})));
    EXPECT_EQ(client.state.Client.Phase, ClientState::Seated);
    EXPECT_EQ(client.view.seenFrom, 3);
}

TEST(HandleClientPacket, PingIsAnsweredWithPrep) {
    SeatedClient client;
    EXPECT_TRUE(HandleClientPacket(client.table, HostPacket("PING", "", {})));
    const auto sent = client.Sent();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].Command, "PREP");
    EXPECT_EQ(sent[0].SenderSeat, 2);
}

// Sound names are matched with their case, so "wakeup" is refused though "WAKEUP" plays. Checking
// the last two entries proves the order and also that the refused name added nothing behind them.
TEST(HandleClientPacket, SoundsPlayOnlyTableSoundsAndTheWakeUp) {
    SeatedClient client;
    EXPECT_TRUE(HandleClientPacket(client.table, HostPacket("SOUND", "WAKEUP", {})));
    EXPECT_TRUE(HandleClientPacket(client.table, HostPacket("SOUND", "NICESET", {})));
    EXPECT_FALSE(HandleClientPacket(client.table, HostPacket("SOUND", "wakeup", {})));
    EXPECT_EQ(client.view.sounds.back(), "NICESET");
    EXPECT_EQ(client.view.sounds.end()[-2], "WAKEUP");
}

// The slots between 0, 2 and 14 are absent and leave no blank entries. The order comes from
// sorting, not from the slots: '@' sorts before the letters, and amy from slot 14 goes ahead of
// zed from slot 2.
TEST(HandleClientPacket, WhoListKeepsTheNonEmptyEntriesSorted) {
    SeatedClient client;
    ASSERT_TRUE(HandleClientPacket(
        client.table, HostPacket("WHO", "", {{0, "@dealer"}, {2, "zed"}, {14, "amy"}})));
    const std::vector<std::string> expected{"@dealer", "amy", "zed"};
    EXPECT_EQ(client.state.WhoList, expected);
    EXPECT_EQ(client.view.whoList, expected);
}

// Slot 0 stands for seat 5, the first spectator seat, and the following slots for the seats after
// it. Seat 6 is filled beforehand, so the missing slot 1 must be seen to empty it: a WATCHON
// replaces the whole list and does not add to it.
TEST(HandleClientPacket, WatchOnFillsAndClearsSpectatorSeats) {
    SeatedClient client;
    client.state.Seats[6].Name = "old";
    client.state.Seats[6].Kind = SeatKind::Human;
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("WATCHON", "", {{0, "kib"}})));
    EXPECT_EQ(client.state.Seats[5].Name, "kib");
    EXPECT_EQ(client.state.Seats[5].Kind, SeatKind::Human);
    EXPECT_EQ(client.state.Seats[6].Name, "");
    EXPECT_EQ(client.state.Seats[6].Kind, SeatKind::Free);
    EXPECT_TRUE(client.view.spectatorIcon);
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("WATCHOFF", "", {})));
    EXPECT_FALSE(client.view.spectatorIcon);
}

// The constructor's deal, with an empty slot 0, has turned the cards down once. The second hand
// has "9999" in slot 0 and must leave that count at 1. Its slot 1 is -1, so the remaining twelve
// cards move up: 8 to index 0, 52 to index 11, and -1 fills index 12.
TEST(HandleClientPacket, HandAfterTheExchangeStaysFaceUpAFreshDealTurnsDown) {
    SeatedClient client;
    EXPECT_EQ(client.view.faceDown, 1);
    Slots slots = SeatedClient::HandSlots();
    slots[0] = "9999";
    slots[1] = "-1";
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("HERE", "", slots)));
    EXPECT_EQ(client.state.Hands[2][0], 8);
    EXPECT_EQ(client.state.Hands[2][11], 52);
    EXPECT_EQ(client.state.Hands[2][12], -1);
    EXPECT_EQ(client.view.faceDown, 1);
}

// Seated in the middle of a hand: the cards the seat played are gone from the
// list, and the rest close up in their order.
TEST(HandleClientPacket, AHandGivenMidHandHoldsItsCardsWithoutGaps) {
    SeatedClient client;
    Slots slots = SeatedClient::HandSlots();
    // Slots 1, 5, 6 and 13 held the cards 4, 20, 24 and 52. The nine that remain keep their order,
    // and four -1 fill the end.
    for (const int played : {1, 5, 6, 13}) slots[played] = "-1";
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("HERE", "", slots)));
    const HandArray expected{8, 12, 16, 28, 32, 36, 40, 44, 48, -1, -1, -1, -1};
    EXPECT_EQ(client.state.Hands[2], expected);
}

// Bid labels given in the middle of a hand count the tricks done, so the next
// trick is known by its number; before the first trick the stage stays.
TEST(HandleClientPacket, BidLabelsMidHandGiveTheTricksDone) {
    // In the second row the tricks add up to 2 + 1 + 0 + 3 = 6, which becomes the stage. The third
    // row adds up to 52 and is held at 13, the number of tricks in a hand. The first row starts
    // from the bidding stage, -1, and must not be moved to trick 0 by its sum of zero.
    const struct {
        int stage;
        std::array<const char*, 4> labels;
        int expected;
    } cases[] = {
        {-1, {"Bid:3 Caught:0", "Bid:? Caught:0", "Bid:? Caught:0", "Bid:? Caught:0"}, -1},
        {0, {"Bid:3 Caught:2", "Bid:4 Caught:1", "Bid:2 Caught:0", "Bid:4 Caught:3"}, 6},
        {0, {"Bid:13 Caught:13", "Bid:4 Caught:13", "Bid:2 Caught:13", "Bid:4 Caught:13"}, 13},
    };
    for (const auto& c : cases) {
        SeatedClient client;
        client.state.Stage = HandStage::FromNumber(c.stage).value();
        Slots slots;
        // Seats and label slots count from 1, the array from 0.
        for (int seat = 1; seat <= 4; ++seat) slots[seat] = c.labels[seat - 1];
        ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("BIDS", "", slots)));
        EXPECT_EQ(client.state.Stage.Number(), c.expected) << c.labels[0];
    }
}

// MYHAND numbers its cards from slot 0, unlike HERE, which starts at slot 1, so slot 3 shows up as
// watchedHand[3]. The own-hand packet at the end is well formed and refused only because a
// spectator holds no cards.
TEST(HandleClientPacket, SpectatorSeesTheWatchedHandNotItsOwn) {
    ClientFixture client;
    client.Join(6, 5);
    Slots slots;
    for (int i = 0; i < 13; ++i) slots[i] = "-1";
    slots[3] = "40";
    ASSERT_TRUE(HandleClientPacket(client.table, HostPacket("MYHAND", "", slots)));
    EXPECT_EQ(client.view.watchedHand[3], 40);
    EXPECT_EQ(client.view.watchedHand[0], -1);
    EXPECT_FALSE(HandleClientPacket(client.table, HostPacket("HERE", "", {{1, "40"}})));
}

// Slot 7 set to -1 means bidding, slot 9 is the needed bid, and slots 10 to 13 fill BidPermissions
// from index 1 on. Index 0 is unused and stays 0, and index 5 stays 0 because slot 14 is absent.
TEST(HandleClientPacket, OwnBiddingTurnOpensTheBidPanelWithPop) {
    SeatedClient client;
    ASSERT_TRUE(HandleClientPacket(
        client.table,
        Turn({{0, "2"}, {7, "-1"}, {9, "2"}, {10, "1"}, {11, "0"}, {12, "1"}, {13, "1"}})));
    EXPECT_EQ(client.view.bidPanelOpened, 1);
    EXPECT_EQ(client.view.sounds.back(), "POP");
    // LocalTurn is 0 even though the client has to act: while bidding, the open decision is told
    // by Client.Open.
    EXPECT_EQ(client.state.LocalTurn, 0);
    EXPECT_EQ(client.state.Client.Open, ClientDecision::Bid);
    EXPECT_EQ(client.state.NeededBid, 2);
    EXPECT_EQ(client.state.BidPermissions, (std::array<int, 6>{0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(client.state.Stage, HandStage::Bidding());
}

// AutoPlay is switched on first so that its end can be seen; the button's caption has to go back
// along with the flag.
TEST(HandleClientPacket, TheWinnerEndsTheGameAndThePlayersAutoPlay) {
    SeatedClient client;
    client.state.AutoPlay = true;
    client.Feed(HostPacket("THEWINNER", "", {{0, "2"}}));
    EXPECT_TRUE(client.state.GameOver);
    EXPECT_FALSE(client.state.AutoPlay);
    EXPECT_EQ(client.view.autoPlayCaption, "AutoPlay");
}

// Slots 5, 6 and 8 come empty in a passing turn and must still be accepted. The leader stays 3, as
// the constructor's TURN set it, since an empty slot does not overwrite it. The 2 on the button is
// the pass count from STARTINFO.
TEST(HandleClientPacket, OwnPassingTurnShowsThePassButton) {
    SeatedClient client;
    ASSERT_TRUE(HandleClientPacket(client.table, Turn({{7, "-2"}, {5, ""}, {6, ""}, {8, ""}})));
    EXPECT_EQ(client.view.passButton, "Pass 2 Across");
    EXPECT_EQ(client.state.Client.Open, ClientDecision::Pass);
    EXPECT_EQ(client.state.TrickLeader, 3);
}

// Only MOVE packets are fed and no ANI, so the winner, the next leader and the cleared table all
// have to come from the client's own reckoning at the fourth card.
TEST(HandleClientPacket, FourthCardCompletesTheTrickBeforeTheHostsResult) {
    SeatedClient client;
    const std::vector<std::pair<std::string, std::string>> moves{
        {"3", "4"}, {"2", "12"}, {"4", "2"}, {"1", "20"}};
    for (const auto& [seat, card] : moves) {
        ASSERT_TRUE(HandleClientPacket(client.table,
                                       HostPacket("MOVE", "", {{0, seat}, {1, card}, {2, "0"}})));
    }
    const GameState& s = client.state;
    // The tricks are indexed by seat and not by order of play: seat 1 played 20 last, yet it
    // stands first here.
    EXPECT_EQ((std::array{s.LastTrick[1], s.LastTrick[2], s.LastTrick[3], s.LastTrick[4]}),
              (std::array<Card, 4>{20, 12, 4, 2}));
    EXPECT_EQ((std::array{s.TrickCards[1], s.TrickCards[2], s.TrickCards[3], s.TrickCards[4]}),
              (std::array<Card, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(client.state.TrickLeader, 1);  // the spade 20 trumped the clubs
    // The winner's slot marks the turn of the next trick's leader at once.
    EXPECT_EQ(client.view.trickPictures,
              (std::map<int, int>{{1, s.CardBackImage}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_TRUE(client.state.SpadesBroken);
    EXPECT_EQ(client.state.Stage, HandStage::Tricks(1));
    EXPECT_EQ(client.state.Hands[2][2], -1);  // the own 12 is gone
    // The lead is counted once for the trick, not once for each of the three clubs in it.
    EXPECT_EQ(client.state.LeadCount(Suit::Club), 1);
}

}  // namespace
}  // namespace trumbello
