#include "ai/solver/move_order.h"

#include <algorithm>
#include <optional>

#include "ai/solver/run_heads.h"

namespace trumbello::solver {
namespace {

using expert::BitSet;
using expert::HighestBit;
using expert::LowestBit;
using expert::SuitMask;
using expert::SuitOfBit;

CardSet CardsOut(const SearchState& state) {
    return HeldCards(state) | state.TrickCards;
}

// What the leader's choice rests on, suit by suit, worked out once for all
// its leads. The weights of the scores were tuned on the node counts of
// random deals (not the ones the benchmark solves).
class LeadView {
  public:
    LeadView(const SearchState& state, unsigned side) {
        const CardSet held = HeldCards(state);
        const int partner = expert::PartnerSearchSeat(state.ToPlay);
        const bool partnerOnSide = OnSide(side, partner);
        const CardSet partnerHand =
            partnerOnSide ? state.Hands[static_cast<std::size_t>(partner)] : 0;
        const int last = expert::NextSearchSeat(partner);
        for (int suit = 0; suit < 4; ++suit) {
            Suit& facts = suits_[static_cast<std::size_t>(suit)];
            const CardSet cards = held & SuitMask(suit);
            facts.Top = cards != 0 ? HighestBit(cards) : expert::kNoBit;
            facts.Safe = !RuffThreat(state, side, suit);
            const int holder = facts.Top >= 0 ? HolderOf(state, facts.Top) : -1;
            facts.PartnerTops = holder >= 0 && holder != state.ToPlay && OnSide(side, holder);
            facts.LastTops = holder == last && !OnSide(side, last);
            facts.PartnerLength = expert::Count(partnerHand & SuitMask(suit));
            facts.PartnerRuffs = partnerOnSide && suit != expert::kSpadeSuit &&
                                 facts.PartnerLength == 0 && (partnerHand & expert::kSpades) != 0;
        }
    }

    // Cashed winners come first, then low leads to the partner's winners;
    // top spades only among the low leads: drawing trumps early gives away
    // the side's ruffs as often as not. Low leads go first to suits the
    // partner can ruff or is long in, and away from suits the last seat tops.
    int Score(int bit) const {
        const int suit = SuitOfBit(bit);
        const int rank = bit & 15;
        const Suit& facts = suits_[static_cast<std::size_t>(suit)];
        const bool spade = suit == expert::kSpadeSuit;
        if (facts.Safe && facts.PartnerTops) return 130 - rank;
        if (facts.Safe && bit == facts.Top) return (spade ? 89 : 198) + rank;
        return (spade ? 79 : 100) - rank - (facts.Safe ? 0 : 107) + 2 * facts.PartnerLength +
               (facts.PartnerRuffs ? 47 : 0) - (facts.LastTops ? 10 : 0);
    }

  private:
    struct Suit {
        int Top = expert::kNoBit;
        bool Safe = false;
        bool PartnerTops = false;
        bool LastTops = false;
        int PartnerLength = 0;
        bool PartnerRuffs = false;
    };

    // Whether a seat not on the side could trump a lead of the suit.
    static bool RuffThreat(const SearchState& state, unsigned side, int suit) {
        if (suit == expert::kSpadeSuit) return false;
        for (int seat = 0; seat < 4; ++seat) {
            const CardSet hand = state.Hands[static_cast<std::size_t>(seat)];
            if (OnSide(side, seat) || (hand & SuitMask(suit)) != 0) continue;
            if ((hand & expert::kSpades) != 0) return true;
        }
        return false;
    }

    std::array<Suit, 4> suits_{};
};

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

// Whether the partner of the second seat, last to play, wins the trick
// whatever the third seat plays: its best card of the led suit beats the led
// card and the third seat's, and the third seat cannot trump.
bool PartnerWinsTrick(const SearchState& state, unsigned side) {
    const int partner = expert::PartnerSearchSeat(state.ToPlay);
    if (!OnSide(side, partner)) return false;
    const CardSet led = SuitMask(state.Led);
    const CardSet partnerLed = state.Hands[static_cast<std::size_t>(partner)] & led;
    if (partnerLed == 0 || HighestBit(partnerLed) < state.BestBit) return false;
    const CardSet third =
        state.Hands[static_cast<std::size_t>(expert::NextSearchSeat(state.ToPlay))];
    if ((third & led) != 0) return HighestBit(partnerLed) > HighestBit(third & led);
    return state.Led == expert::kSpadeSuit || (third & expert::kSpades) == 0;
}

// Whether the card beats every card of its suit the other side still holds.
bool TopsOtherSide(const SearchState& state, unsigned side, int bit) {
    const CardSet theirs = SideCards(state, ~side & 0xFU) & SuitMask(SuitOfBit(bit));
    return theirs == 0 || HighestBit(theirs) < bit;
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
    const int low = 100 - rank - (suit == expert::kSpadeSuit ? 6 : 0) +
                    (discard ? 4 * expert::Count(hand & SuitMask(suit)) : 0);
    if (OnSide(side, state.BestSeat)) {
        // The third seat takes over its partner's card only when the last
        // seat could beat that card and cannot beat its own.
        const bool overtakes = state.InTrick == 2 && NextCanBeat(state, side, state.BestBit) &&
                               state.Beats(bit) && !NextCanBeat(state, side, bit);
        return overtakes ? 173 - rank : low;
    }
    if (state.Beats(bit)) {
        if (state.InTrick == 2) return NextCanBeat(state, side, bit) ? 151 - rank : 200 - rank;
        // The second seat wins cheaply with a trump, or a card of the suit
        // the third seat cannot beat: its partner plays after it. When the
        // partner takes the trick anyway, the second seat keeps a card that
        // the third seat could beat or that wins a later trick by itself.
        if (state.InTrick != 1 || SuitOfBit(bit) != state.Led) return 200 - rank;
        const bool keep = PartnerWinsTrick(state, side) &&
                          (NextCanBeat(state, side, bit) || TopsOtherSide(state, side, bit));
        if (!keep) return NextCanBeat(state, side, bit) ? 120 - rank : 200 - rank;
    }
    return low;
}

}  // namespace

CardSet DistinctMoves(const SearchState& state) {
    return RunHeads(state.LegalMoves(), CardsOut(state));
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
    const std::optional<LeadView> leads =
        state.InTrick == 0 ? std::optional<LeadView>(std::in_place, state, sameSide) : std::nullopt;
    for (CardSet left = DistinctMoves(state); left != 0; left &= left - 1) {
        const int bit = LowestBit(left);
        const int score = leads ? leads->Score(bit) : FollowScore(state, sameSide, bit);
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
