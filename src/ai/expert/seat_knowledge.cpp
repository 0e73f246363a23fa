#include "ai/expert/seat_knowledge.h"

#include <algorithm>
#include <span>

#include "engine/game_state.h"

namespace trumbello::expert {
namespace {

SearchState PublicPlay(const GameState& state, int seat) {
    SearchState play;
    play.Hands[static_cast<std::size_t>(SearchSeat(seat))] = SetOfHand(state.Hands[seat]);
    play.Leader = static_cast<std::int8_t>(SearchSeat(state.TrickLeader));
    play.SpadesBroken = state.SpadesBroken == 1;
    play.TricksDone = static_cast<std::int8_t>(std::max(state.Stage, 0));
    for (int s = 1; s <= kPlayerSeats; ++s)
        play.Tricks[static_cast<std::size_t>(SearchSeat(s))] =
            static_cast<std::uint8_t>(state.Tally[s].Caught);
    // The trick so far, in the order it was played.
    play.ToPlay = play.Leader;
    for (int s = state.TrickLeader, n = 0; n < kPlayerSeats && state.TrickCards[s] > 0;
         ++n, s = NextSeat(s)) {
        const int bit = BitOf(state.TrickCards[s]);
        const CardSet card = BitSet(bit);
        play.Hands[static_cast<std::size_t>(play.ToPlay)] |= card;  // taken out again by Play
        play.Play(bit);
    }
    return play;
}

}  // namespace

CardSet DeckOf(const GameState& state) {
    CardSet deck = 0;
    for (Card card = 1; card <= kDeckSize; ++card) deck |= BitSet(BitOf(card));
    if (state.Rules.UseJokers == 1) {
        deck &= ~(BitSet(BitOf(27)) | BitSet(BitOf(40)));
        deck |= BitSet(BitOf(kLowJoker)) | BitSet(BitOf(kHighJoker));
    }
    return deck;
}

DealKnowledge KnowledgeOf(const GameState& state, int seat,
                          const std::array<std::uint8_t, 4>& voids) {
    DealKnowledge knowledge;
    knowledge.Me = SearchSeat(seat);
    knowledge.Public = PublicPlay(state, seat);
    knowledge.Voids = voids;
    CardSet held = 0;
    for (int s = 1; s <= kPlayerSeats; ++s) {
        const CardSet hand = SetOfHand(state.Hands[s]);
        held |= hand;
        knowledge.Counts[static_cast<std::size_t>(SearchSeat(s))] = Count(hand);
    }
    const CardSet played = DeckOf(state) & ~held;
    const CardSet mine = SetOfHand(state.Hands[seat]);
    knowledge.Unseen = DeckOf(state) & ~played & ~mine;
    const int partner = state.Partner(seat);
    if (partner != seat && state.Rules.PassingOn == 1) {
        const CardSet passed = SetOfHand(std::span(state.ReceivedCards[partner]).subspan(1));
        knowledge.Known[static_cast<std::size_t>(SearchSeat(partner))] = passed & knowledge.Unseen;
    }
    return knowledge;
}

SeatBids BidsOf(const GameState& state) {
    SeatBids bids;
    for (int s = 1; s <= kPlayerSeats; ++s)
        bids[static_cast<std::size_t>(SearchSeat(s))] = state.Tally[s].Bid;
    return bids;
}

std::uint64_t DecisionSeed(const GameState& state, int seat, std::uint64_t base) {
    std::uint64_t seed =
        base ^ (0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(seat + 16 * (state.Stage + 3)));
    const auto mix = [&seed](std::uint64_t value) {
        seed = (seed ^ value) * 0xBF58476D1CE4E5B9ULL;
        seed ^= seed >> 31;
    };
    mix(SetOfHand(state.Hands[seat]));
    for (int s = 1; s <= kPlayerSeats; ++s) {
        mix(static_cast<std::uint64_t>(state.TrickCards[s] + 2));
        mix(SetOfHand(state.Hands[s]) != 0
                ? static_cast<std::uint64_t>(Count(SetOfHand(state.Hands[s])))
                : 0);
    }
    return seed;
}

}  // namespace trumbello::expert
