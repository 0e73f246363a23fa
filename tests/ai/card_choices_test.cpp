/*
 * Checks the computer player's card choices and bid measures against hand-built states. Each
 * ChoiceCase carries a state and a function, and the one test body calls the function and compares
 * its number. Cards and counts can share this path because a card is a number too; suited cards
 * start at 1, so a 0 is never one of them.
 */
#include "ai/card_choices.h"

#include <gtest/gtest.h>

#include <functional>

#include "ai/bid_measures.h"
#include "ai/trick_queries.h"
#include "ai_fixture.h"

namespace trumbello {
namespace {

using testing_ai::C;
using testing_ai::Deal;

// One choice or measure for seat 2; the expected result is a card text, or a
// number for the measures ("0" and "-1" are the sentinels).
struct ChoiceCase {
    std::string name;
    // A copy, because the Deal that built it is a temporary and is gone once the case is made.
    GameState state;
    std::function<int(const GameState&)> choose;
    int expected;
};

// GoogleTest finds this through the argument's namespace; without it a failure would print the
// bytes of the struct.
void PrintTo(const ChoiceCase& choice, std::ostream* out) {
    *out << choice.name;
}

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, Result) {
    EXPECT_EQ(GetParam().choose(GetParam().state), GetParam().expected);
}

std::string CaseName(const testing::TestParamInfo<ChoiceCase>& info) {
    return info.param.name;
}

// The suit comes from the trick, so a case that uses this needs a card led.
int JustOver(const GameState& s) {
    return JustOverCard(s, LedSuit(s));
}
int JustUnder(const GameState& s) {
    return JustUnderCard(s, LedSuit(s));
}
int Lowest(const GameState& s) {
    return LowestDiscard(s);
}
int High(const GameState& s) {
    return HighDiscard(s);
}

// The first four look for the cheapest winner: over 10H, QH is taken before AH; with nothing
// higher the lowest of the suit goes. The rest are nil bidders, who play the highest card that
// still loses: 9H under 10H. When void, they use a spade only below one already in the trick:
// against 9S, 8S goes, but with 10S as the only spade 5D goes. A blind nil bidder who is void gets
// 0.
INSTANTIATE_TEST_SUITE_P(
    JustOverAndUnder, Choice,
    testing::Values(
        ChoiceCase{"OverTheKingIsTheAce", Deal().Hand(2, "QH AH 5D").Trick(1, "KH 5H"), JustOver,
                   C("AH")},
        ChoiceCase{"CheapestCardOverTheTrick", Deal().Hand(2, "QH AH 5D").Trick(1, "10H 5H"),
                   JustOver, C("QH")},
        ChoiceCase{"NothingOverGivesLowest", Deal().Hand(2, "3H 2H").Trick(1, "KH 5H"), JustOver,
                   C("2H")},
        ChoiceCase{"OverWithLedSuitNotHeldIsZero", Deal().Hand(2, "5D").Trick(1, "KH"), JustOver,
                   0},
        ChoiceCase{"UnderTheTenIsTheNine", Deal().Bid(2, "NIL").Hand(2, "9H JH").Trick(3, "10H"),
                   JustUnder, C("9H")},
        ChoiceCase{"NothingUnderGivesLowest", Deal().Bid(2, "NIL").Hand(2, "QH JH").Trick(3, "10H"),
                   JustUnder, C("JH")},
        ChoiceCase{"NilVoidWithoutSpadeInTrickDiscardsHigh",
                   Deal().Bid(2, "NIL").Hand(2, "5D KC 3S").Trick(3, "10H"), JustUnder, C("KC")},
        ChoiceCase{"NilVoidPlaysHighestSpadeUnderTheRuff",
                   Deal().Bid(2, "NIL").Hand(2, "5D 3S 8S 10S").Trick(4, "5H 9S 2H"), JustUnder,
                   C("8S")},
        ChoiceCase{"NilVoidWithNoSpadeUnderDiscardsHigh",
                   Deal().Bid(2, "NIL").Hand(2, "5D 2C 10S").Trick(4, "5H 9S 2H"), JustUnder,
                   C("5D")},
        ChoiceCase{"BlindNilVoidHasNoChoice",
                   Deal().Bid(2, "Blind Nil").Hand(2, "5D KC 3S").Trick(3, "10H"), JustUnder, 0}),
    CaseName);

// Lowest keeps to legal cards: with KC led, 9C goes before either two. High does not, and gives AD
// although 2H could follow suit. Beside a partner's nil, QS replaces 5D as the high card but not
// 7D, and 4S does not replace 6D. With spades alone the bid decides: bids of 2 and 2 with 4 caught
// are made, so KS goes; with none caught, 3S goes.
INSTANTIATE_TEST_SUITE_P(
    Discards, Choice,
    testing::Values(
        ChoiceCase{"LowestTieGoesToTheHeart", Deal().Hand(2, "2D 2H 9C").Trick(2), Lowest, C("2H")},
        ChoiceCase{"LowestMustBeLegal", Deal().Hand(2, "2D 2H 9C").Trick(3, "KC"), Lowest, C("9C")},
        ChoiceCase{"LowestOfOnlySpadesIsLowestSpade", Deal().Hand(2, "9S 3S LJ").Trick(2), Lowest,
                   C("3S")},
        ChoiceCase{"LowestOfEmptyHandIsZero", Deal().Hand(2, "").Trick(2), Lowest, 0},
        ChoiceCase{"HighTieGoesToTheHeart", Deal().Hand(2, "KD KH 5C AS").Trick(2), High, C("KH")},
        ChoiceCase{"HighIgnoresLegality", Deal().Hand(2, "AD 2H").Trick(3, "5H"), High, C("AD")},
        ChoiceCase{"HighSpadeCoversPartnerNilOverASix",
                   Deal().Bid(1, "NIL").Hand(2, "5D 3C QS 4S").Trick(2), High, C("QS")},
        ChoiceCase{"LowSpadeDoesNotReplaceTheSix",
                   Deal().Bid(1, "NIL").Hand(2, "6D 3C 4S").Trick(2), High, C("6D")},
        ChoiceCase{"SevenIsKeptWhilePartnerNil", Deal().Bid(1, "NIL").Hand(2, "7D 3C QS").Trick(2),
                   High, C("7D")},
        ChoiceCase{"OnlySpadesCoveringBidNotMadeGivesLowest",
                   Deal().Bid(1, "NIL").Bid(2, "4").Hand(2, "3S 9S KS").Trick(2), High, C("3S")},
        ChoiceCase{"OnlySpadesBidMadeGivesHighest",
                   Deal().Bid(1, "2").Bid(2, "2").Caught(2, 4).Hand(2, "3S 9S KS").Trick(2), High,
                   C("KS")},
        ChoiceCase{"OnlySpadesBidNotMadeGivesLowest",
                   Deal().Bid(1, "2").Bid(2, "2").Hand(2, "3S 9S KS").Trick(2), High, C("3S")},
        ChoiceCase{"OnlySpadesCoveringAndMadeHasNoChoice",
                   Deal().Bid(1, "NIL").Bid(2, "2").Caught(2, 2).Hand(2, "3S 9S KS").Trick(2), High,
                   0}),
    CaseName);

// No trick is set here, so Acting names the seat to measure. Five jacks and queens are worth 1,
// and a king added to them makes 2. Swapping KC for AC alone lifts the short suits from 1 to 2,
// while the hand without a spade still gives 0, so a missing spade suit does not count. The last
// hand holds both jokers while the joker rule is off.
INSTANTIATE_TEST_SUITE_P(
    BidMeasures, Choice,
    testing::Values(ChoiceCase{"TwoQueensAndAKingMakeOneTrick",
                               Deal().Hand(2, "QD QC KH AS KS").Acting(2), SideSuitTricks, 1},
                    ChoiceCase{"FiveJacksAndQueensMakeOneTrick",
                               Deal().Hand(2, "JD QD JC QC JH").Acting(2), SideSuitTricks, 1},
                    ChoiceCase{"KingAndFiveJacksAndQueensMakeTwo",
                               Deal().Hand(2, "KD JD QD JC QC JH").Acting(2), SideSuitTricks, 2},
                    ChoiceCase{"SingletonKingIsNoShortSuit",
                               Deal().Hand(2, "KC 2D 3D 4D 5D 2S 3S").Acting(2), ShortSuitCount, 1},
                    ChoiceCase{"SingletonAceIsAShortSuit",
                               Deal().Hand(2, "AC 2D 3D 4D 5D 2S 3S").Acting(2), ShortSuitCount, 2},
                    ChoiceCase{"ThreeOfASuitIsNotShort",
                               Deal().Hand(2, "2C 3C 4C 2D 3D 4D 2H 3H 4H").Acting(2),
                               ShortSuitCount, 0},
                    ChoiceCase{"SpadeHonoursWithoutJokers",
                               Deal().Hand(2, "AS KS QS JS 10S 9S LJ BJ").Acting(2), SpadePoints,
                               24}),
    CaseName);

}  // namespace
}  // namespace trumbello
