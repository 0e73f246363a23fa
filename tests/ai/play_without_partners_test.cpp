/*
 * Plays single turns with partnership play switched off and checks the card, plus trace lines in
 * some rows. Each row starts from Solo, and ExpectPlay runs the solo decision on it and compares
 * the outcome.
 */
#include "ai/play_without_partners.h"

#include <gtest/gtest.h>

#include "play_test_support.h"

namespace trumbello {
namespace {

using testing_ai::Deal;
using testing_ai::PlayCase;

// Seat 2 plays for itself. Turn order is 1, 3, 2, 4.
class SoloPlay : public testing::TestWithParam<PlayCase> {};

TEST_P(SoloPlay, Card) {
    testing_ai::ExpectPlay(GetParam(), ComputerPlayWithoutPartners);
}

Deal Solo() {
    // The chain starts from a temporary that ends with this statement, so the result is moved into
    // the returned Deal instead of being handed out by reference.
    return std::move(Deal().WithoutPartners());
}

// After 5H 8S 2H the three of spades cannot win, so 9S ruffs; under QS neither spade wins and 5D
// goes. An opponent's nil is fed with 3H while its 9H is winning; once JH has beaten that nine, KH
// takes the trick.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoloPlay,
    testing::Values(
        PlayCase{"VoidRuffsWithTheNine",
                 Solo().Hand(2, "5D 3S 9S").Trick(4, "5H 8S 2H"),
                 "9S",
                 {"No HEART's remaining, checking to trump.", "Trumping..."}},
        PlayCase{"VoidWithoutAWinningSpadePlaysTheLowestSlot",
                 Solo().Hand(2, "3C 5D 3S 9S").Trick(4, "5H QS 2H"),
                 "5D",
                 {"Can not trump!", "I tried playing a card I did not have! (0)",
                  "Have found an invalid cardmove.  Will settle for the FIRST legal card."}},
        PlayCase{"FirstRoundKingNotLastPlaysLowest",
                 Solo().Hand(2, "3H 9H KH").Trick(3, "5H"),
                 "3H",
                 {"Not nilling, and I have cards remaining of this suit.",
                  "My highest appears to be able to catch.",
                  "Will not introduce king in the first round."}},
        PlayCase{"LastKingThatWins", Solo().Hand(2, "3H KH").Trick(4, "5H 9H 10H"), "KH", {}},
        PlayCase{"HighestThatLosesPlaysLowest", Solo().Hand(2, "3H 9H").Trick(3, "10H"), "3H", {}},
        PlayCase{"LastFeedsAnOpponentsNil",
                 Solo().Bid(3, "NIL").Hand(2, "3H 10H KH").Trick(4, "5H 2H 9H"),
                 "3H",
                 {"Attemping to just give the card to the Nil bid."}},
        PlayCase{"LastWithNilOpponentBeatenTakesTheTrick",
                 Solo().Bid(3, "NIL").Hand(2, "3H 10H KH").Trick(4, "5H JH 9H"),
                 "KH",
                 {}},
        PlayCase{"OwnNilDucks", Solo().Bid(2, "NIL").Hand(2, "9H JH").Trick(3, "10H"), "9H", {}},
        PlayCase{"LeadsTheHighestSideCard", Solo().Hand(2, "KH 5D 3C AS").Trick(2), "KH", {}},
        PlayCase{"OwnNilLeadsTheLowestDiscard",
                 Solo().Bid(2, "NIL").Hand(2, "KH 5D 3C AS").Trick(2),
                 "3C",
                 {}}),
    testing_ai::CaseName);

}  // namespace
}  // namespace trumbello
