/*
 * Checks the card-play queries of the hand analysis by putting one question to one small table
 * position and comparing the answer as an integer. Deal builds each position from card texts, and
 * the query tables feed one shared parameterized test, which works on its own copy of the
 * position. The cases pin down the boundary answers as well as the ordinary ones: the differing
 * values for "nothing found", the order of jokers and spades, and the bids counted as nil. A
 * separate test looks at the state left behind by a query, and a last table checks how bid texts
 * turn into trick counts.
 */
#include "ai/hand_analysis.h"

#include <gtest/gtest.h>

#include <functional>

#include "ai_fixture.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"

namespace trumbello {
namespace {

using testing_ai::C;
using testing_ai::Deal;

// One query asked of one state; seat 2 acts unless the trick says otherwise.
struct QueryCase {
    // Becomes the last part of the test's name, so it must be letters, digits and underscores only
    // and must not repeat within one instantiation. The same name in the Hand and the Trick tables
    // would not clash, because the instantiation prefix differs.
    std::string name;
    // Held by value: the chained Deal calls end in a reference into a temporary, and initializing
    // this member through Deal's conversion operator copies the state out before that temporary is
    // destroyed.
    GameState state;
    // Returns int so that one table can hold yes/no answers, counts, seats, ranks and cards. A
    // bool converts to 0 or 1, while the led suit needs an explicit cast. The parameter is a
    // non-const reference, so a query cannot be run directly on the constant test parameter.
    std::function<int(GameState&)> query;
    // The meaning depends on the query. "Nothing found" is -1 for the lowest card of a suit but 0
    // for the first legal card of an empty hand, and PartnerWinning uses -1 for a partner who has
    // not played, apart from 0 for one who is beaten. Ranks are one below the printed number: with
    // "5H AD 9H" on the table, the highest heart gives 8, from the nine, and the ace of diamonds
    // does not count.
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QueryCase. Without it a failing case would be reported as a dump of the struct's raw bytes,
// since the type has no stream operator.
void PrintTo(const QueryCase& query, std::ostream* out) {
    *out << query.name;
}

// Adds nothing to the base, which supplies GetParam. The Hand, Trick and Partner tables all
// instantiate this one suite, so a new question needs only a new table entry.
class Query : public testing::TestWithParam<QueryCase> {};

// Runs once per table entry, under names such as Trick/Query.Result/BigJokerWouldWin.
TEST_P(Query, Result) {
    // GetParam returns a constant reference, so the copy gives the query a state it may write to
    // and leaves the stored case as it was.
    GameState state = GetParam().state;
    // Only the returned number is compared; a change the query made to the state would go
    // unnoticed here.
    EXPECT_EQ(GetParam().query(state), GetParam().expected);
}

// Passed as the last argument of the three query instantiations. Without it GoogleTest would
// number the cases by position, and inserting one would rename those after it.
std::string CaseName(const testing::TestParamInfo<QueryCase>& info) {
    return info.param.name;
}

// Thirteen cards, a full hand with no empty slot and no joker. It serves both the only-spades
// query and the case where the ace of spades may be led although spades are unbroken, since the
// hand offers no other suit.
constexpr std::string_view kAllSpades = "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS";

// --- hand queries and their sentinels -------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Hand, Query,
    testing::Values(
        QueryCase{"ThirteenSpadesAreOnlySpades", Deal().Hand(2, kAllSpades).Trick(2),
                  [](GameState& s) { return OnlySpadesLeft(s); }, 1},
        QueryCase{"EmptyHandIsOnlySpades", Deal().Hand(2, "").Trick(2),
                  [](GameState& s) { return OnlySpadesLeft(s); }, 1},
        QueryCase{"OneHeartIsNotOnlySpades", Deal().Hand(2, "2S 3H").Trick(2),
                  [](GameState& s) { return OnlySpadesLeft(s); }, 0},
        QueryCase{"ThirteenSpadesLeadAceUnbroken", Deal().Hand(2, kAllSpades).Trick(2),
                  [](GameState& s) { return IsLegalCard(s, C("AS")); }, 1},
        QueryCase{"HeldCard", Deal().Hand(2, "5D 9H").Trick(2),
                  [](GameState& s) { return HoldsCard(s, C("9H")); }, 1},
        QueryCase{"EmptySlotIsNoHeldCard", Deal().Hand(2, "5D 9H").Trick(2),
                  [](GameState& s) { return HoldsCard(s, -1); }, 0},
        QueryCase{"KingOfClubsHeld", Deal().Hand(2, "KC 5D").Trick(2),
                  [](GameState& s) { return HoldsRankInSuit(s, 12, Suit::Club); }, 1},
        QueryCase{"KingOfSpadesIsNoKingOfClubs", Deal().Hand(2, "KS 5D").Trick(2),
                  [](GameState& s) { return HoldsRankInSuit(s, 12, Suit::Club); }, 0},
        QueryCase{"LittleJokerIsSpadeOfRank14", Deal().Hand(2, "LJ").Trick(2),
                  [](GameState& s) { return HoldsRankInSuit(s, 14, Suit::Spade); }, 1},
        QueryCase{"JokersCountAsSpades", Deal().Hand(2, "LJ BJ 2S 3H").Trick(2),
                  [](GameState& s) { return CountInHand(s, Suit::Spade); }, 3},
        QueryCase{"LowestOfSuitHeld", Deal().Hand(2, "9D 5D 2C").Trick(2),
                  [](GameState& s) { return LowestOfSuit(s, Suit::Diamond); }, C("5D")},
        QueryCase{"LowestOfSuitNoneIsMinusOne", Deal().Hand(2, "9D 5D").Trick(2),
                  [](GameState& s) { return LowestOfSuit(s, Suit::Heart); }, -1},
        QueryCase{"HighestOfSuitHeld", Deal().Hand(2, "2H 9H 3S").Trick(2),
                  [](GameState& s) { return HighestOfSuitOrTrump(s, Suit::Heart); }, C("9H")},
        QueryCase{"HighestOfSuitNotHeldGivesLowestSpade", Deal().Hand(2, "5D KS 3S 9S").Trick(2),
                  [](GameState& s) { return HighestOfSuitOrTrump(s, Suit::Heart); }, C("3S")},
        QueryCase{"HighestOfSuitNothingIsMinusOne", Deal().Hand(2, "5D").Trick(2),
                  [](GameState& s) { return HighestOfSuitOrTrump(s, Suit::Heart); }, -1},
        QueryCase{"FirstLegalCardFollowsSuit", Deal().Hand(2, "5D 2C 9H 7H").Trick(3, "KH"),
                  [](GameState& s) { return FirstLegalCard(s); }, C("7H")},
        QueryCase{"FirstLegalCardOfEmptyHandIsZero", Deal().Hand(2, "").Trick(2),
                  [](GameState& s) { return FirstLegalCard(s); }, 0}),
    CaseName);

// --- trick queries ----------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Trick, Query,
    testing::Values(QueryCase{"BigJokerWinsOverLittleJokerAndAce",
                              Deal().Trick(1, "AS BJ LJ").Acting(4),
                              [](GameState& s) { return TrickWinnerSoFar(s); }, 3},
                    QueryCase{"BigJokerWouldWin", Deal().Trick(1, "AS LJ"),
                              [](GameState& s) { return CardWouldWin(s, C("BJ")); }, 1},
                    QueryCase{"AceUnderLittleJokerWouldNotWin", Deal().Trick(1, "KS LJ"),
                              [](GameState& s) { return CardWouldWin(s, C("AS")); }, 0},
                    QueryCase{"JokerLedMakesSpadesLed", Deal().Trick(1, "LJ"),
                              [](GameState& s) { return static_cast<int>(LedSuit(s)); },
                              static_cast<int>(Suit::Spade)},
                    QueryCase{"BestCardInTrickCountsAsWinning", Deal().Trick(1, "KH 5H"),
                              [](GameState& s) { return CardWouldWin(s, C("KH")); }, 1},
                    QueryCase{"OffSuitNeverWins", Deal().Trick(1, "KH 5H"),
                              [](GameState& s) { return CardWouldWin(s, C("AD")); }, 0},
                    QueryCase{"FirstSpadeOnHeartsWins", Deal().Trick(1, "KH 5H"),
                              [](GameState& s) { return CardWouldWin(s, C("2S")); }, 1},
                    QueryCase{"LowerSpadeUnderRuffLoses", Deal().Trick(1, "KH 3S"),
                              [](GameState& s) { return CardWouldWin(s, C("2S")); }, 0},
                    QueryCase{"HigherSpadeOverRuffWins", Deal().Trick(1, "KH 3S"),
                              [](GameState& s) { return CardWouldWin(s, C("4S")); }, 1},
                    QueryCase{"AceOfLedSuitUnderRuffLoses", Deal().Trick(1, "KH 3S"),
                              [](GameState& s) { return CardWouldWin(s, C("AH")); }, 0},
                    QueryCase{"NoCardWouldNotWinOnLead", Deal().Trick(2),
                              [](GameState& s) { return CardWouldWin(s, -1); }, 0},
                    QueryCase{"ThreeCardsMakeLast", Deal().Trick(1, "KH 5H 9H"),
                              [](GameState& s) { return IsLastToPlay(s); }, 1},
                    QueryCase{"TwoCardsAreNotLast", Deal().Trick(1, "KH 5H"),
                              [](GameState& s) { return IsLastToPlay(s); }, 0},
                    QueryCase{"JokerIsSpadeInTrick", Deal().Trick(1, "5H LJ"),
                              [](GameState& s) { return SpadeInTrick(s) ? 1 : 0; }, 1},
                    QueryCase{"HighestRankOfSuitSkipsDiscards", Deal().Trick(1, "5H AD 9H"),
                              [](GameState& s) { return HighestRankInTrick(s, Suit::Heart); }, 8},
                    QueryCase{"HighestRankOfAbsentSuitIsZero", Deal().Trick(1, "5H AD 9H"),
                              [](GameState& s) { return HighestRankInTrick(s, Suit::Club); }, 0},
                    QueryCase{"TimesLedCountsRunningTrick",
                              Deal().Led(Suit::Heart, 2).Trick(1, "5H"),
                              [](GameState& s) { return TimesLed(s, Suit::Heart); }, 3},
                    QueryCase{"TimesLedOfNoSuitIsZero", Deal().Led(Suit::Heart, 2).Trick(2),
                              [](GameState& s) { return TimesLed(s, LedSuit(s)); }, 0}),
    CaseName);

// --- partner and bid queries (seat 2's partner is seat 1) -------------------

INSTANTIATE_TEST_SUITE_P(
    Partner, Query,
    testing::Values(
        QueryCase{"PartnerBestIsWinning", Deal().Trick(1, "KH 5H"),
                  [](GameState& s) { return PartnerWinning(s); }, 1},
        QueryCase{"PartnerBeatenIsNotWinning", Deal().Trick(1, "KH AH"),
                  [](GameState& s) { return PartnerWinning(s); }, 0},
        QueryCase{"PartnerNotPlayedIsMinusOne", Deal().Trick(3, "5H"),
                  [](GameState& s) { return PartnerWinning(s); }, -1},
        QueryCase{"PartnerNotPlayedRanksZero", Deal().Trick(3, "5H"),
                  [](GameState& s) { return PartnerCardRank(s); }, 0},
        QueryCase{"PartnerKingOfLedSuitIsSafe", Deal().Trick(1, "KH 5H"),
                  [](GameState& s) { return PartnerCardSafe(s); }, 1},
        QueryCase{"PartnerQueenIsNotSafe", Deal().Trick(1, "QH 5H"),
                  [](GameState& s) { return PartnerCardSafe(s); }, 0},
        QueryCase{"PartnerKingRuffedIsNotSafe", Deal().Trick(1, "KH 2S"),
                  [](GameState& s) { return PartnerCardSafe(s); }, 0},
        QueryCase{"PartnerNilAceIsNotSafe", Deal().Bid(1, "NIL").Trick(1, "AH 5H"),
                  [](GameState& s) { return PartnerCardSafe(s); }, 0},
        QueryCase{"PartnerWinningRuffIsSafe", Deal().Trick(4, "5H 9S 2H"),
                  [](GameState& s) { return PartnerCardSafe(s); }, 1},
        QueryCase{"PartnerOverruffedIsNotSafe", Deal().Trick(4, "5H 9S JS"),
                  [](GameState& s) { return PartnerCardSafe(s); }, 0},
        QueryCase{"BlindNilIsNil", Deal().Bid(1, "Blind Nil").Trick(2),
                  [](GameState& s) { return PartnerBidNil(s); }, 1},
        QueryCase{"ZeroIsNoNil", Deal().Bid(2, "0").Trick(2),
                  [](GameState& s) { return SelfBidNil(s); }, 0},
        QueryCase{"FirstOpponentOfBlue", Deal().Acting(2),
                  [](GameState& s) { return OpponentSeat(s, 1); }, 3},
        QueryCase{"SecondOpponentOfBlue", Deal().Acting(2),
                  [](GameState& s) { return OpponentSeat(s, 2); }, 4},
        QueryCase{"FirstOpponentOfRed", Deal().Acting(4),
                  [](GameState& s) { return OpponentSeat(s, 1); }, 1},
        QueryCase{"SecondOpponentOfRed", Deal().Acting(3),
                  [](GameState& s) { return OpponentSeat(s, 2); }, 2},
        QueryCase{"NilOpponentWinning", Deal().Bid(3, "NIL").Trick(4, "5H 2H 9H"),
                  [](GameState& s) { return NilOpponentWouldWin(s); }, 1},
        QueryCase{"BlindNilOpponentWinning", Deal().Bid(3, "Blind Nil").Trick(4, "5H 2H 9H"),
                  [](GameState& s) { return NilOpponentWouldWin(s); }, 1},
        QueryCase{"NilOpponentWithATrickAlready",
                  Deal().Bid(3, "NIL").Caught(3, 1).Trick(4, "5H 2H 9H"),
                  [](GameState& s) { return NilOpponentWouldWin(s); }, 0},
        QueryCase{"NilOpponentBeaten", Deal().Bid(3, "NIL").Trick(4, "5H JH 9H"),
                  [](GameState& s) { return NilOpponentWouldWin(s); }, 0},
        QueryCase{
            "TenFor200MadeWithTen",
            Deal().Bid(1, "TEN for 200").Bid(2, "TEN for 200").Caught(1, 6).Caught(2, 4).Trick(2),
            [](GameState& s) { return TeamBidMade(s); }, 1},
        QueryCase{
            "TenFor200NotMadeWithNine",
            Deal().Bid(1, "TEN for 200").Bid(2, "TEN for 200").Caught(1, 5).Caught(2, 4).Trick(2),
            [](GameState& s) { return TeamBidMade(s); }, 0},
        QueryCase{"Blind5NotMadeWithFour",
                  Deal().Bid(1, "Blind 5").Bid(2, "Blind 5").Caught(1, 4).Trick(2),
                  [](GameState& s) { return TeamBidMade(s); }, 0},
        QueryCase{"Blind5MadeWithFive",
                  Deal().Bid(1, "Blind 5").Bid(2, "Blind 5").Caught(1, 4).Caught(2, 1).Trick(2),
                  [](GameState& s) { return TeamBidMade(s); }, 1},
        QueryCase{"NumberBidsAddUp",
                  Deal().Bid(1, "4").Bid(2, "3").Caught(1, 2).Caught(2, 4).Trick(2),
                  [](GameState& s) { return TeamBidMade(s); }, 0},
        QueryCase{"FortyShortIsNearTarget", Deal().Score(1, 460).Acting(2),
                  [](GameState& s) { return TeamNearTarget(s); }, 1},
        QueryCase{"FiftyShortIsNotNearTarget", Deal().Score(1, 450).Acting(2),
                  [](GameState& s) { return TeamNearTarget(s); }, 0},
        QueryCase{"RedTeamReadsSeatThreeScore", Deal().Score(3, 460).Acting(4),
                  [](GameState& s) { return TeamNearTarget(s); }, 1}),
    CaseName);

// The answer alone would not show whether the query disturbed the trick, so this test keeps the
// state in a variable and inspects it after a yes and after a no.
TEST(NilOpponentWouldWin, LeavesTheActingSeatUnplayed) {
    // Play goes 4, 1, 3, 2, so seat 4 has the five, seat 1 the two and seat 3 the nine of hearts,
    // with seat 2 to act. Both opponents bid nil, but only seat 3 is winning.
    GameState state = Deal().Bid(4, "NIL").Bid(3, "NIL").Trick(4, "5H 2H 9H");
    EXPECT_EQ(NilOpponentWouldWin(state), 1);
    // -1 marks an empty trick slot; any other value would make seat 2 look as if it had already
    // played.
    EXPECT_EQ(state.TrickCards[2], -1);
    // Seat 3's nil is now already lost. Its nine still leads the trick, but that no longer counts,
    // and seat 4's nil is not in danger because its five is beaten, so the answer turns to 0.
    state.Tally[3].Caught = 1;
    EXPECT_EQ(NilOpponentWouldWin(state), 0);
    EXPECT_EQ(state.TrickCards[2], -1);
}

// Pairs a bid's text with the number of tricks it stands for. The text is a view that owns
// nothing, which works here because the entries are string literals and last for the whole run.
struct BidValueCase {
    std::string_view bid;
    // Tricks, not points: "TEN for 200" is worth 10, and both moon bids are worth all 13. Nil bids
    // and an empty text give 0, so this number alone cannot tell a nil from no bid.
    int value;
};

// The quotes keep the empty bid visible in a failure message.
void PrintTo(const BidValueCase& bid, std::ostream* out) {
    *out << '"' << bid.bid << '"';
}

class BidValueOf : public testing::TestWithParam<BidValueCase> {};

TEST_P(BidValueOf, Text) {
    EXPECT_EQ(BidValue(GetParam().bid), GetParam().value);
}

// No name function is given, since texts with spaces or no characters are not valid test names.
// The cases are therefore numbered 0 to 8 in the order listed, and an entry added in the middle
// shifts the later numbers.
INSTANTIATE_TEST_SUITE_P(EveryKind, BidValueOf,
                         testing::Values(BidValueCase{"TEN for 200", 10},
                                         BidValueCase{"Shoot Moon", 13},
                                         BidValueCase{"Blind Moon", 13}, BidValueCase{"Blind 5", 5},
                                         BidValueCase{"Blind 6", 6}, BidValueCase{"7", 7},
                                         BidValueCase{"NIL", 0}, BidValueCase{"Blind Nil", 0},
                                         BidValueCase{"", 0}));

}  // namespace
}  // namespace trumbello
