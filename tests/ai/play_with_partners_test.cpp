/*
 * Checks which card the computer plays from a known hand and trick when partners play together,
 * and which reasoning it traces on the way. The table-driven cases cover a partner's nil,
 * following to a trick, and leading. Each goes through ExpectPlay, which runs one decision on the
 * prepared state, compares the card, then searches the traces in order. A case with an empty trace
 * list checks the card alone. The last test looks at the opening trace lines and at the state the
 * decision leaves behind.
 */
#include "ai/play_with_partners.h"

#include <gtest/gtest.h>

#include "engine/trick_play.h"
#include "play_test_support.h"

namespace trumbello {
namespace {

using testing_ai::C;
using testing_ai::Deal;
using testing_ai::PlayCase;

// Seat 2 plays; its partner is seat 1. Turn order is 1, 3, 2, 4.
class PartnershipPlay : public testing::TestWithParam<PlayCase> {};

TEST_P(PartnershipPlay, Card) {
    testing_ai::ExpectPlay(GetParam(), ComputerPlayWithPartners);
}

// The first argument of Trick is the leader, and the cards follow in turn order. Trick(4, "9H 5H
// KH") thus gives seat 4 the nine, partner seat 1 the five and seat 3 the king, with seat 2 last.
// The partner's five is already beaten, so the three of hearts goes and the ace is kept. With
// Trick(3, "AH") the partner plays after seat 2, which therefore tries its highest heart first:
// the nine cannot beat the ace, so the five is played.
INSTANTIATE_TEST_SUITE_P(
    CoveringPartnersNil, PartnershipPlay,
    testing::Values(PlayCase{"BeatenPartnerLastPlaysLowestOfSuit",
                             Deal().Bid(1, "NIL").Hand(2, "3H 10H AH 5D").Trick(4, "9H 5H KH"),
                             "3H",
                             {"Need to cover partner.",
                              "Can safely play underneath to help cover partner."}},
                    PlayCase{"BeatenPartnerLastVoidDiscardsLow",
                             Deal().Bid(1, "NIL").Hand(2, "9D 3C AS").Trick(4, "9H 5H KH"),
                             "3C",
                             {}},
                    PlayCase{"PartnersKingCoveredByTheAce",
                             Deal().Bid(1, "NIL").Hand(2, "QH AH 5D").Trick(4, "9H KH 5H"),
                             "AH",
                             {"Safely playing justover to catch trick."}},
                    PlayCase{"PartnerStillToPlayHighestCannotWin",
                             Deal().Bid(1, "NIL").Hand(2, "5H 9H 2D 3C").Trick(3, "AH"),
                             "5H",
                             {"Partner has yet to play, playing highest possible.",
                              "Can't catch with my highest so will play low this time."}},
                    PlayCase{"PartnerStillToPlayHighestWins",
                             Deal().Bid(1, "NIL").Hand(2, "5H AH 2D").Trick(3, "9H"),
                             "AH",
                             {}}),
    testing_ai::CaseName);

// No partner's nil is at stake here; the cases turn on who holds the trick and who is still to
// play. In Trick(4, "5H KH 9H") the partner's king is winning: an early round gets the three of
// hearts although the ace is in hand, while a void hand in the fifth round ruffs it with the three
// of spades. Some void discards go by slot and not by rank, so the five of diamonds is expected
// although the three of clubs is lower.
INSTANTIATE_TEST_SUITE_P(
    Following, PartnershipPlay,
    testing::Values(
        PlayCase{"OwnNilDucksUnderTheTen",
                 Deal().Bid(2, "NIL").Hand(2, "9H JH 5D").Trick(3, "10H"),
                 "9H",
                 {"I Bid Nil, going just under the highest played card"}},
        PlayCase{"PartnersFirstRoundAceGetsTheLowestCard",
                 Deal().Hand(2, "3H 10H KH 5D").Trick(4, "5H AH 9H"),
                 "3H",
                 {"Not covering, not nilling, and not sure if partner has it or not."}},
        PlayCase{"PartnersFirstRoundAceOfSpadesGetsTheLowestSpade",
                 Deal().SpadesBroken().Hand(2, "3S 10S KS 5D").Trick(4, "5S AS 9S"),
                 "3S",
                 {}},
        PlayCase{"PartnersKingEarlyRoundGetsTheLowestCard",
                 Deal().Led(Suit::Heart, 1).Hand(2, "3H 10H AH").Trick(4, "5H KH 9H"),
                 "3H",
                 {}},
        PlayCase{"FirstRoundKingNotLastGivesWay",
                 Deal().Hand(2, "3H KH 5D").Trick(3, "5H"),
                 "3H",
                 {"Entered GotCardMove with 2 of HEART (Card 41)"}},
        PlayCase{"HighestThatCannotCatchPlaysLow",
                 Deal().Hand(2, "3H 10H 5D").Trick(3, "AH"),
                 "3H",
                 {"My highest will not even catch, will just play a low card."}},
        PlayCase{"LastCardThatCatches",
                 Deal().Hand(2, "3H AH").Trick(4, "5H 9H KH"),
                 "AH",
                 {"My final card in the trick can catch!"}},
        PlayCase{"VoidPartnerToPlayRuffsLow",
                 Deal().Hand(2, "5D 3S 9S").Trick(3, "5H"),
                 "3S",
                 {"Am out of lead suit HEART, looking if I should trump", "Going to trump"}},
        PlayCase{"VoidNoSpadeWinsPlaysLowestSlot",
                 Deal().Hand(2, "3C 5D 3S 9S").Trick(4, "5H 9H QS"),
                 "5D",
                 {"Can not trump!  Am now attemping to just play a card and follow suit."}},
        PlayCase{"SafePartnerKingFirstRoundVoidDiscards",
                 Deal().Hand(2, "9C 5D 3S").Trick(1, "KH 5H"),
                 "5D",
                 {}},
        PlayCase{"PartnersRuffedKingNotLastIsNotOverruffed",
                 Deal().Hand(2, "4D 3S 9S").Trick(1, "KH 5S"),
                 "4D",
                 {"Can not trump!  Am now attemping to just play a card and follow suit."}},
        PlayCase{"PartnersKingFifthRoundLastVoidRuffs",
                 Deal().Led(Suit::Heart, 4).Hand(2, "5D 3S 9S").Trick(4, "5H KH 9H"),
                 "3S",
                 {}},
        PlayCase{"PartnersRuffLeavesTheFirstLegalCard",
                 Deal().Hand(2, "8D 2C 4S").Trick(4, "5H 9S 2H"),
                 "8D",
                 {}}),
    testing_ai::CaseName);

// Trick(2) without cards puts seat 2 on lead. A king is held back until its suit has been led:
// without Led the three of clubs goes, with one earlier heart round the king does. While spades
// are unbroken, the queen of spades is an illegal first choice and the search ends at the five of
// hearts. A hand of spades alone may still lead one, and there seat 2's own bid decides between
// the king and the three.
INSTANTIATE_TEST_SUITE_P(
    Leading, PartnershipPlay,
    testing::Values(
        PlayCase{"HighestSideCard",
                 Deal().Hand(2, "QH 5H 3C 2S").Trick(2),
                 "QH",
                 {"Just playing my highest card as the lead."}},
        PlayCase{"KingNeverLedGivesWay",
                 Deal().Hand(2, "KH 5H 3C 2S").Trick(2),
                 "3C",
                 {"Will not introduce a king into the suit, playing low."}},
        PlayCase{"KingOfASuitLedBeforeLeads",
                 Deal().Led(Suit::Heart, 1).Hand(2, "KH 5H 3C 2S").Trick(2),
                 "KH",
                 {}},
        PlayCase{"OwnNilLeadsLowest",
                 Deal().Bid(2, "NIL").Hand(2, "KH 5H 3C 2S").Trick(2),
                 "3C",
                 {"I bid NIL, playing my lowest card"}},
        PlayCase{"CoveringLeadsQueenOfSpadesOnceBroken",
                 Deal().Bid(1, "NIL").SpadesBroken().Hand(2, "5H 3C QS 4S").Trick(2),
                 "QS",
                 {"Covering partner on lead, playing highest card."}},
        PlayCase{"CoveringWithSpadesUnbrokenFallsBackToALegalCard",
                 Deal().Bid(1, "NIL").Hand(2, "5H 3C QS 4S").Trick(2),
                 "5H",
                 {"My highest card is illegal, so I'm looking through all non-spade suits",
                  "CARDMOVE and LEGAL are not valid.  Looking for a legal card!",
                  "Have tried everything possible, will just play a card now."}},
        PlayCase{"CoveringWithOnlySpadesLeadsTheHighest",
                 Deal().Bid(1, "NIL").Bid(2, "2").Hand(2, "3S 9S KS").Trick(2),
                 "KS",
                 {"I'm covering and have only Spades, going to play highest remaining Spades "
                  "first"}},
        // Partner's nil already covered (the team's bid of 0 is made): no high discard.
        PlayCase{"CoveredWithOnlySpadesLeadsTheLowest",
                 Deal().Bid(1, "NIL").Hand(2, "3S 9S KS").Trick(2),
                 "3S",
                 {"My highest card is illegal, so I'm looking through all non-spade suits"}}),
    testing_ai::CaseName);

// Uses the same deal as BeatenPartnerLastPlaysLowestOfSuit, but checks the fixed opening traces by
// position and the changes made to the state.
TEST(PartnershipPlay, HeaderTraceAndCommit) {
    const GameState before = Deal().Bid(1, "NIL").Hand(2, "3H 10H AH 5D").Trick(4, "9H 5H KH");
    const testing_ai::Played played = testing_ai::RunDecision(before, ComputerPlayWithPartners);
    // Must be fatal: the next checks index the first three traces, which would read past the end
    // of a shorter list.
    ASSERT_GE(played.traces.size(), 3u);
    // The turn number is the acting seat, not the place in the trick: seat 2 is the fourth to play
    // here.
    EXPECT_EQ(played.traces[0], "My turn, leader is 4 and my turn number is 2");
    // Three cards are down, so this is the final turn, and the partner's nil makes it a covering
    // one. The partner has played, but its five lies under the nine and the king.
    EXPECT_EQ(played.traces[1], "FINALT:1 COVERING:1 INIL:0 PTOWNIT:0 PARDPLAYED:1");
    EXPECT_EQ(played.traces[2], "Partner's Card CanCatch: 0");
    // The five of diamonds was listed last but sits in slot 0, so slots do not follow the order of
    // the text given to Hand.
    EXPECT_EQ(played.after.Hands[2][0], C("5D"));
    EXPECT_EQ(played.after.Hands[2][1], -1);  // the three of hearts left its slot
    // The turn moves on by seat order, 2 to 4, even though the trick is now full. Seat 3 holds the
    // trick with its king, so this is not the winner's seat.
    EXPECT_EQ(played.after.CurrentSeat, 4);
    EXPECT_TRUE(played.after.TurnDone);
    EXPECT_FALSE(LeadsTrick(played.after));
}

}  // namespace
}  // namespace trumbello
