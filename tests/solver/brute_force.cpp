/*
 * Works out trick counts by exhaustive play, as a reference for the solver's answers. A search
 * position is turned into the engine's state, then one function calls itself for each legal card
 * and lets the engine settle a full trick. All levels share a single GameState, so each puts back
 * the hand, trick, leader, spades flag and seat before it tries the next card.
 */
#include "brute_force.h"

#include <algorithm>

#include "engine/seats.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"

namespace trumbello::solver {
namespace {

bool Has(unsigned seats, int seat) {
    return ((seats >> seat) & 1U) != 0;
}

// Settles the complete trick as the host does; returns the winner.
int TakeCompleteTrick(GameState& state) {
    const TrickSettlement settled = SettleTrick(state);
    ClearTrick(state, settled);
    return settled.Winner;
}

}  // namespace

GameState EngineState(const SearchState& search) {
    GameState state;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        HandArray& hand = state.Hands[seat];
        // Slots beyond the copied cards must not pass for cards: the search plays only values
        // above 0.
        hand.fill(kGoneCard);
        std::size_t slot = 0;
        for (CardSet cards = search.Hands[static_cast<std::size_t>(seat - 1)]; cards != 0;
             cards &= cards - 1)
            hand[slot++] = expert::CardOf(expert::LowestBit(cards));
        const int onTrick = search.TrickBits[static_cast<std::size_t>(seat - 1)];
        if (onTrick >= 0) state.TrickCards[seat] = expert::CardOf(onTrick);
    }
    state.TrickLeader = search.Leader + 1;
    state.CurrentSeat = search.ToPlay + 1;
    state.SpadesBroken = search.SpadesBroken;
    return state;
}

int BruteForceTricks(GameState& state, unsigned counted, unsigned maximizers) {
    const int seat = state.CurrentSeat;
    const bool maximizing = Has(maximizers, seat);
    // -1 stands for no card tried yet. Starting from 0 would hold a minimizing seat at 0, whatever
    // its cards lead to.
    int best = -1;
    for (Card& slot : state.Hands[seat]) {
        const Card card = slot;
        if (card <= 0 || !IsLegalCard(state, card)) continue;
        // Saved before the card is played, because settling a full trick clears it and can change
        // the leader and the spades flag.
        const auto trick = state.TrickCards;
        const int leader = state.TrickLeader;
        const bool broken = state.SpadesBroken;
        slot = kGoneCard;
        state.TrickCards[seat] = card;
        state.CurrentSeat = NextSeat(seat);
        int tricks = 0;
        if (TrickComplete(state)) tricks = Has(counted, TakeCompleteTrick(state)) ? 1 : 0;
        // Looks at the seat next to play, not the one that just played: in the last trick the
        // leader's hand is empty while the others still hold a card.
        const bool handOver =
            std::none_of(state.Hands[state.CurrentSeat].begin(),
                         state.Hands[state.CurrentSeat].end(), [](Card c) { return c > 0; });
        if (!handOver) tricks += BruteForceTricks(state, counted, maximizers);
        slot = card;
        state.TrickCards = trick;
        state.TrickLeader = leader;
        state.SpadesBroken = broken;
        state.CurrentSeat = seat;
        if (best < 0 || (maximizing ? tricks > best : tricks < best)) best = tricks;
    }
    return std::max(best, 0);
}

}  // namespace trumbello::solver
