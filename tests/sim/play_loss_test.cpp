#include "play_loss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ai/expert/seat_knowledge.h"
#include "engine/game_state.h"

namespace trumbello::sim {
namespace {

// Four hands of `left` cards each from a shuffled deck, spades broken, the
// trick about to be led by `leader`.
GameState Position(std::mt19937& random, int left, int leader, bool partners) {
    std::vector<Card> deck;
    for (Card card = 1; card <= kDeckSize; ++card) deck.push_back(card);
    std::shuffle(deck.begin(), deck.end(), random);
    GameState state;
    state.Rules.PlayWithPartners = partners ? 1 : 0;
    state.Stage = HandStage::Tricks(kHandSize - left);
    state.SpadesBroken = true;
    state.TrickLeader = state.CurrentSeat = leader;
    state.TrickCards.fill(kGoneCard);
    for (int seat = 1; seat <= 4; ++seat) {
        state.Hands[seat].fill(kGoneCard);
        std::copy_n(deck.begin() + (seat - 1) * left, left, state.Hands[seat].begin());
    }
    return state;
}

// Every legal card of random positions, with and without partners: its loss
// is the best card's tricks less its own, as the solver values the cards.
TEST(PlayLoss, ACardLosesWhatTheSolverSaysItCosts) {
    std::mt19937 random(4);
    solver::Solver reference(14);
    PlayLoss loss(13);
    long lost = 0;
    for (int round = 0; round < 24; ++round) {
        const bool partners = round % 3 != 0;
        const GameState state = Position(random, 2 + round % 4, 1 + round % 4, partners);
        const auto values = reference.CardValues(expert::OpenPlay(state), partners);
        int best = 0;
        for (const auto& value : values) best = std::max(best, value.Tricks);
        for (const auto& value : values) {
            GameState after = state;
            auto& hand = after.Hands[state.CurrentSeat];
            std::replace(hand.begin(), hand.end(), expert::CardOf(value.Bit), kGoneCard);
            ASSERT_TRUE(loss.Judges(state));
            loss.Before(state);
            loss.After(after, state.CurrentSeat, Player::Classic);
            EXPECT_EQ(loss.Lost()[0] - lost, best - value.Tricks) << "round " << round;
            lost = loss.Lost()[0];
        }
    }
    EXPECT_GT(lost, 0);  // some cards did cost a trick
}

TEST(PlayLoss, JudgesOnlyTheLastTricksItIsAskedFor) {
    std::mt19937 random(5);
    EXPECT_TRUE(PlayLoss(6).Judges(Position(random, 6, 1, true)));
    EXPECT_FALSE(PlayLoss(6).Judges(Position(random, 7, 1, true)));
    EXPECT_FALSE(PlayLoss(0).Judges(Position(random, 1, 1, true)));
}

}  // namespace
}  // namespace trumbello::sim
