/*
 * Builds game states for the AI tests from short texts such as "10D" or "AS". Deal starts with
 * four-handed play already running and every hand empty, and each further call changes one aspect
 * and returns the same object, so calls can be chained. Order matters where calls write the same
 * field: Trick and Acting both set the current seat, and PassCount replaces the stage.
 */
#include "ai_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/dealing.h"
#include "support/test_rules.h"

namespace trumbello::testing_ai {

namespace {

using testing_support::TestRules;

// Each suit takes 13 numbers on from its base, in the order clubs, spades, diamonds, hearts; -1
// tells C() that the letter is no suit.
int SuitBase(char suit) {
    switch (suit) {
        case 'C':
            return 0;
        case 'S':
            return 13;
        case 'D':
            return 26;
        case 'H':
            return 39;
        default:
            return -1;
    }
}

// Ranks run from 1 for "2" to 13 for the ace, so "10" gives 9. Any other text that is not a number
// makes std::stoi throw.
int RankIndex(std::string_view rank) {
    if (rank == "J") return 10;
    if (rank == "Q") return 11;
    if (rank == "K") return 12;
    if (rank == "A") return 13;
    return std::stoi(std::string(rank)) - 1;
}

std::vector<Card> CardList(std::string_view text) {
    std::vector<Card> cards;
    std::istringstream words{std::string(text)};
    std::string word;
    while (words >> word) cards.push_back(C(word));
    return cards;
}

}  // namespace

// "10D" is 26 + 9 = 35 and "AS" is 13 + 13 = 26. The jokers come first because their last letter
// is no suit. A wrong suit fails the test but does not stop it, and the text must not be empty.
Card C(std::string_view text) {
    if (text == "LJ") return kLowJoker;
    if (text == "BJ") return kHighJoker;
    const int base = SuitBase(text.back());
    EXPECT_GE(base, 0) << text;
    return base + RankIndex(text.substr(0, text.size() - 1));
}

Deal::Deal() {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        state_.Seats[seat].Name = "P" + std::to_string(seat);
        state_.Seats[seat].Kind = SeatKind::Computer;
        state_.Hands[seat].fill(-1);
    }
    state_.Stage = HandStage::Tricks(0);
    state_.RunState = RunState::Running;
}

Deal& Deal::Hand(int seat, std::string_view cards) {
    const std::vector<Card> list = CardList(cards);
    HandArray& hand = state_.Hands[seat];
    hand.fill(-1);
    // Nothing checks the length here: the list must fit into the hand.
    std::copy(list.begin(), list.end(), hand.begin());
    SortHands(state_);
    // Empty slots are -1 in this fixture, so any 0 found after sorting is turned back, in all
    // hands and not just this one.
    for (HandArray& sorted : state_.Hands) {
        std::replace(sorted.begin(), sorted.end(), 0, -1);
    }
    return *this;
}

// Replaces the trick on the table, giving the cards to the leader and the seats after it in turn.
// The seat behind the last card becomes the current one; with no cards that is the leader.
Deal& Deal::Trick(int leader, std::string_view cards) {
    state_.TrickCards.fill(-1);
    state_.TrickLeader = leader;
    int seat = leader;
    for (const Card card : CardList(cards)) {
        state_.TrickCards[seat] = card;
        seat = NextSeat(seat);
    }
    // Counts the lead as play would, so Led() adds to this and a second Trick() counts another
    // lead.
    if (state_.TrickCards[leader] > 0) ++state_.LeadCount(SuitOf(state_.TrickCards[leader]));
    state_.CurrentSeat = seat;
    return *this;
}

Deal& Deal::Acting(int seat) {
    state_.CurrentSeat = seat;
    return *this;
}

Deal& Deal::Bid(int seat, std::string bid) {
    state_.Tally[seat].Bid = std::move(bid);
    return *this;
}

Deal& Deal::Caught(int seat, int tricks) {
    state_.Tally[seat].Caught = tricks;
    return *this;
}

Deal& Deal::Score(int seat, int score) {
    state_.Tally[seat].Score = score;
    return *this;
}

Deal& Deal::Led(Suit suit, int times) {
    state_.LeadCount(suit) += times;
    return *this;
}

Deal& Deal::SpadesBroken() {
    state_.SpadesBroken = true;
    return *this;
}

Deal& Deal::WithoutPartners() {
    // Starts from the rules set so far, so earlier rule calls are carried along.
    state_.Rules = ForcePartnerRules(TestRules(state_.Rules).WithoutPartners());
    return *this;
}

Deal& Deal::WithJokers() {
    state_.Rules = TestRules(state_.Rules).Jokers();
    return *this;
}

Deal& Deal::MinimumTeamBid(int bid) {
    state_.Rules = TestRules(state_.Rules).MinimumTeamBid(bid);
    return *this;
}

Deal& Deal::PassCount(int count) {
    state_.Rules = TestRules(state_.Rules).Passing(count);
    state_.Stage = HandStage::Passing();
    return *this;
}

}  // namespace trumbello::testing_ai
