#include "ai/expert/seat_knowledge.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/game_state.h"

namespace trumbello::expert {
namespace {

// The play so far with the hands of the seats in `shown` (bit per table seat).
SearchState PlayWithHands(const GameState& state, unsigned shown) {
    SearchState play;
    for (int s = 1; s <= kPlayerSeats; ++s) {
        if ((shown >> s) & 1U)
            play.Hands[static_cast<std::size_t>(SearchSeat(s))] = SetOfHand(state.Hands[s]);
    }
    play.Leader = static_cast<std::int8_t>(SearchSeat(state.TrickLeader));
    play.SpadesBroken = state.SpadesBroken;
    play.TricksDone = static_cast<std::int8_t>(state.Stage.TricksTaken());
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

SearchState PublicPlay(const GameState& state, int seat) {
    return PlayWithHands(state, 1U << seat);
}

// The cards already played in the hand and how many each search seat holds.
struct OutOfPlay {
    CardSet Played = 0;
    std::array<int, 4> Counts{};
};

// On the host every seat's hand is on the table: what no hand holds is played.
OutOfPlay FromHands(const GameState& state) {
    OutOfPlay out;
    CardSet held = 0;
    for (int s = 1; s <= kPlayerSeats; ++s) {
        const CardSet hand = SetOfHand(state.Hands[s]);
        held |= hand;
        out.Counts[static_cast<std::size_t>(SearchSeat(s))] = Count(hand);
    }
    out.Played = DeckOf(state) & ~held;
    return out;
}

// A joined player's mirror holds its own hand only; the cards it saw played
// tell the rest, when it saw them all (not after joining during the hand).
std::optional<OutOfPlay> FromMirror(const GameState& state) {
    OutOfPlay out;
    for (Card card = 1; card <= kHighJoker; ++card) {
        if (state.Client.PlayedCards.test(static_cast<std::size_t>(card)))
            out.Played |= BitSet(BitOf(card));
    }
    const int tricksDone = state.Stage.TricksTaken();
    int inTrick = 0;
    for (int s = 1; s <= kPlayerSeats; ++s) {
        const int shown = BitOf(state.TrickCards[s]) != kNoBit ? 1 : 0;
        inTrick += shown;
        out.Counts[static_cast<std::size_t>(SearchSeat(s))] = kHandSize - tricksDone - shown;
    }
    if (Count(out.Played) != kPlayerSeats * tricksDone + inTrick) return std::nullopt;
    return out;
}

// A joined player's own table, which holds no other seat's hand: seated by a
// host, or the rehearsal of its auto-play, which is no client any more but
// keeps the connection the host gave it (past the host's own 1).
bool IsPlayersMirror(const GameState& state) {
    const ClientState phase = state.Client.Phase;
    return phase == ClientState::Seated || (phase == ClientState::Idle && state.MyConnection > 1);
}

}  // namespace

CardSet DeckOf(const GameState& state) {
    CardSet deck = 0;
    for (Card card = 1; card <= kDeckSize; ++card) deck |= BitSet(BitOf(card));
    if (state.Rules.UseJokers == 1) {
        // Two cards leave for the two jokers, so the deck keeps its size.
        deck &= ~(BitSet(BitOf(27)) | BitSet(BitOf(40)));
        deck |= BitSet(BitOf(kLowJoker)) | BitSet(BitOf(kHighJoker));
    }
    return deck;
}

SearchState OpenPlay(const GameState& state) {
    return PlayWithHands(state, 0b11110);
}

std::optional<DealKnowledge> KnowledgeOf(const GameState& state, int seat,
                                         const std::array<std::uint8_t, 4>& voids) {
    const auto out = IsPlayersMirror(state) ? FromMirror(state) : FromHands(state);
    if (!out) return std::nullopt;
    DealKnowledge knowledge;
    knowledge.Me = SearchSeat(seat);
    knowledge.Public = PublicPlay(state, seat);
    knowledge.Voids = voids;
    knowledge.Counts = out->Counts;
    const CardSet mine = SetOfHand(state.Hands[seat]);
    knowledge.Unseen = DeckOf(state) & ~out->Played & ~mine;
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
        base ^ (0x9E3779B97F4A7C15ULL *
                static_cast<std::uint64_t>(seat + 16 * (state.Stage.Number() + 3)));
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
