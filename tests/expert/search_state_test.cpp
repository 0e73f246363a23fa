#include "ai/expert/search_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ai/expert/seat_knowledge.h"
#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"

namespace trumbello::expert {
namespace {

// Deals a shuffled deck (with the jokers when asked) to the four seats.
GameState RandomDeal(std::mt19937& random, bool jokers) {
    GameState state;
    state.Rules.UseJokers = jokers ? 1 : 0;
    std::vector<Card> deck;
    for (Card card = 1; card <= kDeckSize; ++card) deck.push_back(card);
    if (jokers) {
        std::replace(deck.begin(), deck.end(), 27, kLowJoker);
        std::replace(deck.begin(), deck.end(), 40, kHighJoker);
    }
    std::shuffle(deck.begin(), deck.end(), random);
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        std::copy_n(deck.begin() + (seat - 1) * kHandSize, kHandSize, state.Hands[seat].begin());
    state.Stage = HandStage::Tricks(0);
    state.TrickLeader = state.CurrentSeat = std::uniform_int_distribution(1, 4)(random);
    state.TrickCards.fill(kGoneCard);
    return state;
}

CardSet EngineLegalCards(GameState& state) {
    CardSet legal = 0;
    for (const Card card : state.Hands[state.CurrentSeat]) {
        if (IsLegalCard(state, card)) legal |= BitSet(BitOf(card));
    }
    return legal;
}

// The engine's end of a trick, as the host settles it.
void EndEngineTrick(GameState& state) {
    const TrickSettlement settled = SettleTrick(state);
    TakeTrick(state, settled);
    ClearTrick(state, settled);
}

// Plays random hands on the engine's state and the search state side by side:
// at every turn the legal cards, the trick's winner so far and the position
// the search reads off the table agree with the engine.
TEST(SearchState, AgreesWithTheEngineOverRandomHands) {
    std::mt19937 random(2026);
    for (int hand = 0; hand < 400; ++hand) {
        GameState state = RandomDeal(random, hand % 2 == 1);
        SearchState search = KnowledgeOf(state, state.CurrentSeat, {})->Public;
        for (int s = 1; s <= kPlayerSeats; ++s)
            search.Hands[static_cast<std::size_t>(SearchSeat(s))] = SetOfHand(state.Hands[s]);
        for (int turn = 0; turn < 52; ++turn) {
            const CardSet legal = EngineLegalCards(state);
            ASSERT_EQ(search.LegalMoves(), legal) << "hand " << hand << " turn " << turn;
            const SearchState seen = KnowledgeOf(state, state.CurrentSeat, {})->Public;
            ASSERT_EQ(seen.LegalMoves(), legal);
            ASSERT_EQ(seen.InTrick, search.InTrick);
            if (search.InTrick > 0) {
                ASSERT_EQ(SearchSeat(TrickWinnerSoFar(state)), search.BestSeat);
            }

            const int bit =
                NthBit(legal, std::uniform_int_distribution(0, Count(legal) - 1)(random));
            const Card card = CardOf(bit);
            std::replace(state.Hands[state.CurrentSeat].begin(),
                         state.Hands[state.CurrentSeat].end(), card, kGoneCard);
            state.TrickCards[state.CurrentSeat] = card;
            state.CurrentSeat = NextSeat(state.CurrentSeat);
            search.Play(bit);
            if (std::all_of(state.TrickCards.begin() + 1, state.TrickCards.end(),
                            [](Card c) { return c > 0; }))
                EndEngineTrick(state);
            ASSERT_EQ(search.ToPlay, SearchSeat(state.CurrentSeat));
            ASSERT_EQ(search.SpadesBroken, state.SpadesBroken);
        }
        EXPECT_TRUE(search.HandOver());
        for (int s = 1; s <= kPlayerSeats; ++s)
            EXPECT_EQ(search.Tricks[static_cast<std::size_t>(SearchSeat(s))],
                      state.Tally[s].Caught);
    }
}

TEST(CardBits, EveryCardHasItsOwnBitAndComesBack) {
    CardSet seen = 0;
    for (Card card = 1; card <= kHighJoker; ++card) {
        const int bit = BitOf(card);
        ASSERT_NE(bit, kNoBit);
        EXPECT_EQ(CardOf(bit), card);
        EXPECT_EQ(SuitOfBit(bit), static_cast<int>(SuitOf(card)));
        EXPECT_EQ(seen & BitSet(bit), 0U);
        seen |= BitSet(bit);
    }
    EXPECT_EQ(BitOf(kNoCard), kNoBit);
    EXPECT_EQ(BitOf(kGoneCard), kNoBit);
    EXPECT_GT(BitOf(kHighJoker), BitOf(kLowJoker));
    EXPECT_GT(BitOf(kLowJoker), BitOf(26));  // above the ace of spades
}

// NthBit answers as counting the set's cards upwards one by one would, for
// sets of every density and bits in every byte, the highest included.
TEST(CardBits, NthBitCountsFromTheLowest) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 3000; ++round) {
        CardSet cards = random();
        for (int thin = round % 4; thin > 0; --thin) cards &= random();
        if (round % 7 == 0) cards |= BitSet(63) | BitSet(0);
        int index = 0;
        for (int bit = 0; bit < 64; ++bit) {
            if ((cards & BitSet(bit)) == 0) continue;
            ASSERT_EQ(NthBit(cards, index), bit) << std::hex << cards << " index " << index;
            ++index;
        }
    }
}

}  // namespace
}  // namespace trumbello::expert
