/*
 * Covers the play of a trick: which cards may be played, who is winning, and how a card travels
 * from a player's click or a client's message onto the table. Two parameterized suites test the
 * rules as pure questions about a state. The later tests run the actions, where a legal card is
 * recorded, the turn moves on, the humans are told, and the finished trick is settled so that its
 * winner leads the next. Cards run 1 to 13 clubs, 14 to 26 spades, 27 to 39 diamonds and 40 to 52
 * hearts, with 53 and 54 as jokers.
 */
#include "engine/trick_play.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::TableFixture;
using L = CardLegality;

// Seat 3 acts; seat 1 led `lead` (-1: seat 3 leads).
struct LegalCase {
    const char* name;
    std::vector<Card> hand;
    Card lead;
    // Kept as an int because the state's own flag is set from it, with 0 for not broken.
    int spadesBroken;
    Card card;
    CardLegality legality;
};

// The fixture class is empty: each case builds its own table inside the test body, so no state
// passes from one case to the next.
class IsLegalCardCases : public testing::TestWithParam<LegalCase> {};

TEST_P(IsLegalCardCases, Decides) {
    const LegalCase& c = GetParam();
    TableFixture f;
    f.GiveHand(3, c.hand);
    f.state.CurrentSeat = 3;
    f.state.SpadesBroken = c.spadesBroken;
    // A lead of -1 makes seat 3 the leader and leaves the trick empty, which brings the rule about
    // leading spades into play instead of the one about following suit.
    if (c.lead > 0) {
        f.state.TrickLeader = 1;
        f.state.TrickCards[1] = c.lead;
    } else {
        f.state.TrickLeader = 3;
    }
    EXPECT_EQ(LegalityOf(f.state, c.card), c.legality);
    EXPECT_EQ(IsLegalCard(f.state, c.card), c.legality == CardLegality::Legal);
    // The slots LegalSlots names hold exactly the cards IsLegalCard accepts.
    const unsigned legal = LegalSlots(f.state);
    // Bit n of the mask stands for slot n. With 41 and 14 in hand on a lead of 40, bit 0 is set
    // and bit 1 is clear. The loop covers all slots, so the mask may not name a slot without a
    // playable card either.
    for (std::size_t slot = 0; slot < kHandSize; ++slot) {
        EXPECT_EQ((legal >> slot) & 1U, IsLegalCard(f.state, f.state.Hands[3][slot]) ? 1U : 0U)
            << "slot " << slot;
    }
}

// Jokers count as spades throughout: 53 may not be led before spades are broken while a club is
// held, and when 53 is led a hand with 15 must play it. A hand of nothing but spades and jokers
// may lead them at any time. The lambda at the end names each test after its case, and gtest wants
// those names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, IsLegalCardCases,
    testing::Values(LegalCase{"NoCard", {1, 14}, -1, 0, 0, L::NoCard},
                    LegalCase{"GoneCard", {1, 14}, -1, 0, -1, L::NoCard},
                    LegalCase{"SpadeLeadBeforeBroken", {1, 14}, -1, 0, 14, L::SpadesNotBroken},
                    LegalCase{"ClubLeadBeforeBroken", {1, 14}, -1, 0, 1, L::Legal},
                    LegalCase{"SpadeLeadAfterBroken", {1, 14}, -1, 1, 14, L::Legal},
                    LegalCase{"OnlySpadesMayLeadSpade", {14, 20, 53}, -1, 0, 14, L::Legal},
                    LegalCase{"OnlySpadesMayLeadJoker", {14, 54}, -1, 0, 54, L::Legal},
                    LegalCase{"JokerIsASpadeOnLead", {1, 53}, -1, 0, 53, L::SpadesNotBroken},
                    LegalCase{"FollowSuit", {41, 14}, 40, 0, 41, L::Legal},
                    LegalCase{"MayNotTrumpHoldingSuit", {41, 14}, 40, 0, 14, L::MustFollowSuit},
                    LegalCase{"MayNotDiscardHoldingSuit", {41, 2}, 40, 0, 2, L::MustFollowSuit},
                    LegalCase{"VoidMayTrump", {2, 14}, 40, 0, 14, L::Legal},
                    LegalCase{"VoidMayDiscard", {2, 14}, 40, 0, 2, L::Legal},
                    LegalCase{"VoidMayPlayJoker", {2, 54}, 40, 0, 54, L::Legal},
                    LegalCase{"JokerLedIsSpadeLed", {15, 2}, 53, 0, 2, L::MustFollowSuit},
                    LegalCase{"JokerLedFollowedBySpade", {15, 2}, 53, 0, 15, L::Legal}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct WinnerCase {
    const char* name;
    int leader;
    // The array is indexed by seat, so entry 0 is unused and holds -1, as does the place of a seat
    // that has not played.
    std::array<Card, 5> trick;  // seats 1..4
    int winner;
};

// Each case is one trick, complete or not, judged by the seat that led and the cards lying at the
// four places.
class TrickWinnerCases : public testing::TestWithParam<WinnerCase> {};

TEST_P(TrickWinnerCases, FindsTheBestCard) {
    TableFixture f;
    f.state.TrickLeader = GetParam().leader;
    f.state.TrickCards = GetParam().trick;
    EXPECT_EQ(TrickWinnerSoFar(f.state), GetParam().winner);
}

// Numbers alone do not decide, since 14 beats a led 52 by being a spade. Among the jokers 54 beats
// 53, and 53 beats 26, the ace of spades. Cards outside the led suit lose unless they are spades
// or jokers. With no card on the table the answer is 0, which is no seat.
INSTANTIATE_TEST_SUITE_P(
    Rules, TrickWinnerCases,
    testing::Values(WinnerCase{"HighestOfLedSuit", 1, {-1, 40, 45, 39, 41}, 2},
                    WinnerCase{"DiscardNeverWinsEvenIfHigher", 2, {-1, 52, 40, 39, 13}, 1},
                    WinnerCase{"LowSpadeTrumps", 1, {-1, 52, 14, 51, 50}, 2},
                    WinnerCase{"NonSpadeNeverBeatsSpadeLead", 4, {-1, 52, 39, 13, 14}, 4},
                    WinnerCase{"HighJokerOverLowJoker", 1, {-1, 40, 53, 26, 54}, 4},
                    WinnerCase{"LowJokerOverAceOfSpades", 3, {-1, 26, 25, 53, 20}, 3},
                    WinnerCase{"JokerOnHeartLeadWins", 1, {-1, 52, 53, 45, 41}, 2},
                    WinnerCase{"IncompleteTrickSkipsUnplayed", 3, {-1, -1, -1, 30, -1}, 3},
                    WinnerCase{"EmptyTrick", 1, {-1, -1, -1, -1, -1}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RecordPlayedCard, UpdatesTheTableAndTellsEveryHuman) {
    TableFixture f;
    f.MakeRemoteHuman(2);
    f.GiveHand(1, {40, 14});
    f.state.CurrentSeat = 1;
    f.state.TrickLeader = 1;
    // The seat is also the trick leader, so this card adds to the count of heart leads.
    RecordPlayedCard(f.table, 1, 40);
    EXPECT_EQ(f.state.TrickCards[1], 40);
    // The played card's slot is marked -1 and the others do not move up, so slot numbers stay
    // valid during the hand.
    EXPECT_EQ(f.state.Hands[1][0], -1);
    EXPECT_EQ(f.state.LeadCount(Suit::Heart), 1);
    // The turn passes from seat 1 to seat 3, its neighbour in playing order, not to seat 2, its
    // partner.
    EXPECT_EQ(f.state.CurrentSeat, 3);
    EXPECT_TRUE(f.state.TurnDone);
    const auto packets = f.sink.PacketsTo(2);
    ASSERT_EQ(packets.size(), 1U);
    EXPECT_EQ(packets[0].Command, "MOVE");
    EXPECT_EQ(packets[0].Params[0], "1");
    EXPECT_EQ(packets[0].Params[1], "40");
    EXPECT_EQ(packets[0].Params[2], "0");

    RecordPlayedCard(f.table, 3, 41);  // a follower does not count as a lead
    EXPECT_EQ(f.state.LeadCount(Suit::Heart), 1);
}

TEST(EndTrick, WinnerLeadsAndSpadesBreak) {
    TableFixture f;
    f.MakeRemoteHuman(4);
    f.state.Stage = HandStage::Tricks(2);
    f.state.TrickLeader = 1;
    f.state.Tally[2].Bid = "4";
    f.state.TrickCards = {-1, 45, 14, 46, 47};  // seat 2 trumps a heart lead
    EndTrick(f.table);
    EXPECT_EQ(f.state.CurrentSeat, 2);
    EXPECT_EQ(f.state.TrickLeader, 2);
    EXPECT_EQ(f.state.Tally[2].Caught, 1);
    EXPECT_TRUE(f.state.SpadesBroken);
    EXPECT_EQ(f.state.Stage, HandStage::Tricks(3));
    // The trick is copied to LastTrick before its places are cleared, so it can still be looked at
    // afterwards.
    EXPECT_EQ(f.state.LastTrick, (std::array<Card, 5>{-1, 45, 14, 46, 47}));
    EXPECT_EQ(f.state.TrickCards, (std::array<Card, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(f.view.bidLabels[2], "Bid:4 Caught:1");
    const auto packets = f.sink.PacketsTo(4);
    ASSERT_EQ(packets.size(), 1U);
    // Slot 0 names the winner, slots 1 to 4 hold the cards by seat, slot 5 the winner's new label
    // and slot 6 the winning card. The cards must be taken before the table is cleared, or the
    // clients would get only -1.
    const GamePacket& ani = packets[0];
    EXPECT_EQ(ani.Command, "ANI");
    EXPECT_EQ(ani.Params[0], "2");
    EXPECT_EQ(ani.Params[1], "45");
    EXPECT_EQ(ani.Params[4], "47");
    EXPECT_EQ(ani.Params[5], "Bid:4 Caught:1");
    EXPECT_EQ(ani.Params[6], "14");
}

TEST(HandleClientMove, AcceptsOnlyTheSeatToActWithAHeldLegalCard) {
    TableFixture f;
    f.MakeRemoteHuman(3);
    f.GiveHand(3, {40, 41, 2});
    f.state.Stage = HandStage::Tricks(0);
    f.state.TrickLeader = 1;
    // The lead is a heart, so seat 3 may play 40 or 41 but not the club 2 while it holds them.
    f.state.TrickCards[1] = 45;
    f.state.CurrentSeat = 3;
    EXPECT_FALSE(HandleClientMove(f.table, 2, 40));  // not its turn
    EXPECT_FALSE(HandleClientMove(f.table, 3, 52));  // not held
    EXPECT_FALSE(HandleClientMove(f.table, 3, 2));   // must follow suit
    f.state.Stage = HandStage::Bidding();
    EXPECT_FALSE(HandleClientMove(f.table, 3, 40));  // bidding, not play
    // The refused calls changed nothing, so the same seat can still play once the stage is back to
    // tricks.
    f.state.Stage = HandStage::Tricks(0);
    EXPECT_TRUE(HandleClientMove(f.table, 3, 41));
    EXPECT_EQ(f.state.TrickCards[3], 41);
    // After seat 3 the turn goes to seat 2, the next step of the order 1, 3, 2, 4.
    EXPECT_EQ(f.state.CurrentSeat, 2);
}

TEST(PlayLocalCard, OnlyOnTheLocalTurnAndOnlyLegalCards) {
    TableFixture f;
    f.GiveHand(1, {40, 14});
    f.state.CurrentSeat = 1;
    f.state.TrickLeader = 1;
    EXPECT_FALSE(PlayLocalCard(f.table, 0));  // not the local turn
    f.state.LocalTurn = true;
    // The argument is a slot: slot 1 holds the spade 14, slot 0 the heart 40. The refusal leaves
    // the local turn open, which is why the next call succeeds.
    EXPECT_FALSE(PlayLocalCard(f.table, 1));  // spades not broken
    EXPECT_TRUE(PlayLocalCard(f.table, 0));
    // A played card ends the local turn, so a second click cannot play another one.
    EXPECT_FALSE(f.state.LocalTurn);
    EXPECT_EQ(f.state.TrickCards[1], 40);
}

TEST(PlayLocalCard, ClientSendsItsMoveToTheHost) {
    TableFixture f;
    f.BecomeClient(2);
    f.state.MyConnection = 4;
    f.GiveHand(2, {40});
    f.state.CurrentSeat = 2;
    f.state.LocalTurn = true;
    EXPECT_TRUE(PlayLocalCard(f.table, 0));
    // A client addresses the host as connection 0. The card travels as text, and seat and
    // connection are included to say who is moving.
    const auto packets = f.sink.PacketsTo(0);
    ASSERT_EQ(packets.size(), 1U);
    EXPECT_EQ(packets[0].Command, "MYMOVE");
    EXPECT_EQ(packets[0].Text, "40");
    EXPECT_EQ(packets[0].SenderSeat, 2);
    EXPECT_EQ(packets[0].SenderConnection, 4);
}

TEST(AutoPlay, PlaysTheFirstLegalCardOrSwitchesOff) {
    TableFixture f;
    f.GiveHand(1, {14, 40, 41});
    f.state.CurrentSeat = 1;
    f.state.TrickLeader = 1;
    SetAutoPlay(f.table, true);  // not the local turn: only the caption changes
    EXPECT_EQ(f.view.autoPlayCaption, "Stop");
    EXPECT_EQ(f.state.TrickCards[1], -1);

    f.state.LocalTurn = true;
    // Slots are tried from the front: 14 in slot 0 is skipped because spades are not broken and
    // hearts are held, so 40 in slot 1 is the first that fits.
    PlayFirstLegalCard(f.table);
    EXPECT_EQ(f.state.TrickCards[1], 40);  // the spade may not lead yet

    TableFixture empty;
    empty.GiveHand(1, {});
    empty.state.LocalTurn = true;
    // It is the local turn, so switching on looks for a card at once. The hand is empty, and
    // auto-play turns itself off and restores its caption.
    SetAutoPlay(empty.table, true);
    EXPECT_FALSE(empty.state.AutoPlay);
    EXPECT_EQ(empty.view.autoPlayCaption, "AutoPlay");
}

}  // namespace
}  // namespace trumbello
