#include "ai/solver/move_order.h"

#include <algorithm>

namespace trumbello::solver {
namespace {

using expert::BitSet;
using expert::HighestBit;
using expert::LowestBit;
using expert::SuitMask;
using expert::SuitOfBit;

CardSet CardsOut(const SearchState& state) {
    CardSet out = state.Hands[0] | state.Hands[1] | state.Hands[2] | state.Hands[3];
    for (const std::int8_t bit : state.TrickBits) out |= bit >= 0 ? BitSet(bit) : 0;
    return out;
}

// The highest card of the suit still held by anyone.
int TopOfSuit(CardSet held, int suit) {
    const CardSet cards = held & SuitMask(suit);
    return cards != 0 ? HighestBit(cards) : expert::kNoBit;
}

bool OnSide(unsigned side, int seat) {
    return ((side >> seat) & 1U) != 0;
}

// Whether a seat not on the side could trump a lead of the suit.
bool RuffThreat(const SearchState& state, unsigned side, int suit) {
    if (suit == expert::kSpadeSuit) return false;
    for (int seat = 0; seat < 4; ++seat) {
        const CardSet hand = state.Hands[static_cast<std::size_t>(seat)];
        if (OnSide(side, seat) || (hand & SuitMask(suit)) != 0) continue;
        if ((hand & expert::kSpades) != 0) return true;
    }
    return false;
}

// The weights below were tuned on the node counts of random deals (not the
// ones the benchmark solves).
int LeadScore(const SearchState& state, unsigned side, int bit) {
    const int suit = SuitOfBit(bit);
    const int rank = bit & 15;
    CardSet held = 0;
    for (const CardSet hand : state.Hands) held |= hand;
    const int top = TopOfSuit(held, suit);
    const bool safe = !RuffThreat(state, side, suit);
    // Low leads to the partner's winners come first, then cashed winners;
    // top spades only among the low leads: drawing trumps early gives away
    // the side's ruffs as often as not.
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == state.ToPlay || !OnSide(side, seat)) continue;
        const CardSet partner = state.Hands[static_cast<std::size_t>(seat)];
        if (safe && top >= 0 && bit != top && (partner & BitSet(top)) != 0) return 205 - rank;
    }
    if (bit == top && safe) return (suit == expert::kSpadeSuit ? 95 : 190) + rank;
    // Low leads go first to suits the partner is long in or can ruff, and
    // away from suits the last seat tops.
    const int partner = expert::PartnerSearchSeat(state.ToPlay);
    const CardSet partnerHand = state.Hands[static_cast<std::size_t>(partner)];
    const bool partnerOnSide = OnSide(side, partner);
    const int partnerLength = partnerOnSide ? expert::Count(partnerHand & SuitMask(suit)) : 0;
    const bool partnerRuffs = partnerOnSide && suit != expert::kSpadeSuit &&
                              (partnerHand & SuitMask(suit)) == 0 &&
                              (partnerHand & expert::kSpades) != 0;
    const auto last = static_cast<std::size_t>(expert::NextSearchSeat(partner));
    const bool lastTops =
        top >= 0 && !OnSide(side, static_cast<int>(last)) && (state.Hands[last] & BitSet(top)) != 0;
    const int theirCards = expert::Count(
        held &
        ~(state.Hands[static_cast<std::size_t>(state.ToPlay)] | (partnerOnSide ? partnerHand : 0)) &
        SuitMask(suit));
    return (suit == expert::kSpadeSuit ? 70 : 100) - rank - (safe ? 0 : 65) + 3 * partnerLength +
           (partnerRuffs ? 30 : 0) - (lastTops ? 10 : 0) + theirCards;
}

// Whether the next seat, when it is not on the side, could beat `best`.
bool NextCanBeat(const SearchState& state, unsigned side, int best) {
    const int next = expert::NextSearchSeat(state.ToPlay);
    if (OnSide(side, next)) return false;
    const CardSet hand = state.Hands[static_cast<std::size_t>(next)];
    const CardSet led = hand & SuitMask(state.Led);
    if (led != 0) return SuitOfBit(best) == state.Led && HighestBit(led) > best;
    const CardSet higher =
        SuitOfBit(best) == expert::kSpadeSuit ? ~((BitSet(best) << 1) - 1) : ~0ULL;
    return (hand & expert::kSpades & higher) != 0;
}

// The cards of the seats after the leader go cheapest first among those that
// keep or take the trick for the side: the fewer tricks the other side leads,
// the fewer leads a proof has to refute.
int FollowScore(const SearchState& state, unsigned side, int bit) {
    const int rank = bit & 15;
    // Discards come from long suits first.
    const int suit = SuitOfBit(bit);
    const CardSet hand = state.Hands[static_cast<std::size_t>(state.ToPlay)];
    const bool discard = suit != state.Led && suit != expert::kSpadeSuit;
    const int low = 100 - rank - (suit == expert::kSpadeSuit ? 25 : 0) +
                    (discard ? 5 * expert::Count(hand & SuitMask(suit)) : 0);
    if (OnSide(side, state.BestSeat)) {
        // The third seat takes over its partner's card only when the last
        // seat could beat that card and cannot beat its own.
        const bool overtakes = state.InTrick == 2 && NextCanBeat(state, side, state.BestBit) &&
                               state.Beats(bit) && !NextCanBeat(state, side, bit);
        return overtakes ? 135 - rank : low;
    }
    if (state.Beats(bit)) {
        if (state.InTrick == 2) return NextCanBeat(state, side, bit) ? 175 - rank : 200 - rank;
        // The second seat wins cheaply only with a trump or the suit's top
        // card: its partner plays after it.
        if (state.InTrick != 1 || SuitOfBit(bit) != state.Led) return 200 - rank;
        CardSet held = 0;
        for (const CardSet cards : state.Hands) held |= cards;
        if (bit == HighestBit(held & SuitMask(SuitOfBit(bit)))) return 200 - rank;
        return 120 - rank;
    }
    return low;
}

}  // namespace

CardSet DistinctMoves(const SearchState& state) {
    const CardSet legal = state.LegalMoves();
    const CardSet out = CardsOut(state);
    CardSet distinct = 0;
    for (CardSet left = legal; left != 0; left &= left - 1) {
        const int bit = LowestBit(left);
        const CardSet above = out & SuitMask(SuitOfBit(bit)) & ~((BitSet(bit) << 1) - 1);
        if (above == 0 || (legal & (above & (~above + 1))) == 0) distinct |= BitSet(bit);
    }
    return distinct;
}

CardSet RunOf(const SearchState& state, int bit) {
    const CardSet hand = state.Hands[static_cast<std::size_t>(state.ToPlay)];
    const CardSet out = CardsOut(state) & SuitMask(SuitOfBit(bit));
    CardSet run = BitSet(bit);
    for (CardSet below = out & (BitSet(bit) - 1); below != 0;) {
        const int next = HighestBit(below);
        if ((hand & BitSet(next)) == 0) break;
        run |= BitSet(next);
        below &= ~BitSet(next);
    }
    return run;
}

MoveList OrderedMoves(const SearchState& state, unsigned sameSide) {
    MoveList list;
    std::array<int, 15> scores{};
    for (CardSet left = DistinctMoves(state); left != 0; left &= left - 1) {
        const int bit = LowestBit(left);
        const int score = state.InTrick == 0 ? LeadScore(state, sameSide, bit)
                                             : FollowScore(state, sameSide, bit);
        int at = list.Size++;
        for (; at > 0 && scores[static_cast<std::size_t>(at - 1)] < score; --at) {
            scores[static_cast<std::size_t>(at)] = scores[static_cast<std::size_t>(at - 1)];
            list.Bits[static_cast<std::size_t>(at)] = list.Bits[static_cast<std::size_t>(at - 1)];
        }
        scores[static_cast<std::size_t>(at)] = score;
        list.Bits[static_cast<std::size_t>(at)] = static_cast<std::int8_t>(bit);
    }
    return list;
}

void MoveFirst(MoveList& list, int bit) {
    auto* const end = list.Bits.begin() + list.Size;
    auto* const at = std::find(list.Bits.begin(), end, static_cast<std::int8_t>(bit));
    if (at != end) std::rotate(list.Bits.begin(), at, at + 1);
}

}  // namespace trumbello::solver
