/*
 * Picks cards for the simulated rest of a hand by fixed rules with a little chance. PlayOut asks
 * RolloutCard for one card after another until the hand is over; a lead goes to Lead and a reply
 * to Follow, which sorts the legal cards with Winners and falls back on Shed. The rules read all
 * four hands of the simulated state, so they know the highest card left in a suit.
 */
#include "ai/expert/rollout_policy.h"

namespace trumbello::expert {
namespace {

constexpr int kRandomMoveIn = 16;  // one rollout move in this many is random

int RandomCard(CardSet cards, FastRandom& random) {
    return NthBit(cards, random.Below(Count(cards)));
}

// The lowest-ranked card, looking at the lowest card of each suit.
int LowestRanked(CardSet cards) {
    int best = kNoBit;
    for (int suit = 3; suit >= 0; --suit) {  // spades (0) last: kept on ties
        const CardSet inSuit = cards & SuitMask(suit);
        if (inSuit == 0) continue;
        const int low = LowestBit(inSuit);
        if (best == kNoBit || (low & 15) < (best & 15)) best = low;
    }
    return best;
}

// Sheds a card that cannot win: off-suit before spades, lowest rank first.
int Shed(CardSet legal) {
    const CardSet nonSpades = legal & ~kSpades;
    return LowestRanked(nonSpades != 0 ? nonSpades : legal);
}

CardSet Unplayed(const SearchState& state) {
    return state.Hands[0] | state.Hands[1] | state.Hands[2] | state.Hands[3];
}

CardSet Winners(const SearchState& state, CardSet legal) {
    if (state.InTrick == 0) return legal;
    const int best = state.BestBit;
    const int bestSuit = SuitOfBit(best);
    // The mask clears the best card and every bit below it: for bit 18, bits 0 to 18 go and the
    // higher cards of its suit remain.
    const CardSet higher = legal & SuitMask(bestSuit) & ~((BitSet(best) << 1) - 1);
    return bestSuit == kSpadeSuit ? higher : higher | (legal & kSpades);
}

int Lead(const SearchState& state, CardSet legal, bool nil, FastRandom& random) {
    if (nil) return LowestRanked(legal);
    const CardSet unplayed = Unplayed(state);
    for (int suit = 1; suit < 4; ++suit) {
        const CardSet left = unplayed & SuitMask(suit);
        if (left != 0 && (legal & BitSet(HighestBit(left))) != 0) return HighestBit(left);
    }
    const CardSet nonSpades = legal & ~kSpades;
    const CardSet pool = nonSpades != 0 ? nonSpades : legal;
    // Drawing a card rather than a suit favours long suits: with three clubs and one heart, clubs
    // are led three times in four.
    const int pick = RandomCard(pool, random);
    return LowestBit(pool & SuitMask(SuitOfBit(pick)));
}

int Follow(const SearchState& state, CardSet legal, TableShape shape) {
    const int me = state.ToPlay;
    const CardSet winners = Winners(state, legal);
    // A nil bidder gets rid of its highest card that does not win; if every legal card wins, it
    // plays its highest.
    if ((shape.NilSeats >> me) & 1) {
        const CardSet under = legal & ~winners;
        return under != 0 ? HighestBit(under) : HighestBit(legal);
    }
    const int partner = PartnerSearchSeat(me);
    const bool partnerWins = shape.Partners && state.BestSeat == partner;
    const bool partnerNil = shape.Partners && ((shape.NilSeats >> partner) & 1);
    if (partnerWins && !partnerNil) return Shed(legal);
    if (winners == 0) return Shed(legal);
    const CardSet following = winners & SuitMask(state.LedSuit());
    if (following != 0) {
        const int top = HighestBit(Unplayed(state) & SuitMask(state.LedSuit()));
        if ((following & BitSet(top)) != 0) return top;
        // With one card down, two seats are still to play after this one, so a winner that is not
        // the top card is held back, unless a nil partner needs cover.
        if (state.InTrick == 1 && !partnerNil) return Shed(legal);
        return LowestBit(following);
    }
    // Only spades are left among the winners here, so this trumps with the lowest that takes the
    // trick.
    return LowestBit(winners);
}

}  // namespace

int RolloutCard(const SearchState& state, TableShape shape, FastRandom& random) {
    const CardSet legal = state.LegalMoves();
    if ((legal & (legal - 1)) == 0) return LowestBit(legal);
    if (random.Below(kRandomMoveIn) == 0) return RandomCard(legal, random);
    if (state.InTrick == 0) return Lead(state, legal, (shape.NilSeats >> state.ToPlay) & 1, random);
    return Follow(state, legal, shape);
}

void PlayOut(SearchState& state, TableShape shape, FastRandom& random) {
    while (!state.HandOver()) state.Play(RolloutCard(state, shape, random));
}

void PlayOutAtRandom(SearchState& state, FastRandom& random) {
    while (!state.HandOver()) state.Play(RandomCard(state.LegalMoves(), random));
}

}  // namespace trumbello::expert
