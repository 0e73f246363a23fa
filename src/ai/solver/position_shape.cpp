/*
 * Reduces a position to owner codes ranked from the highest held card down, so that positions
 * differing only in exact ranks can share a stored result. `PatternMask` turns the cards a result
 * rests on into a mask over those codes, and `CoveredCards` goes the other way, reading a mask
 * back as cards of a given state.
 */
#include "ai/solver/position_shape.h"

#include "ai/solver/packed_seats.h"

namespace trumbello::solver {
namespace {

using expert::BitSet;
using expert::Count;
using expert::SuitMask;

std::uint64_t& SuitWord(std::array<std::uint64_t, 2>& words, int suit) {
    return words[static_cast<std::size_t>(suit >> 1)];
}
unsigned SuitShift(int suit) {
    return 32U * static_cast<unsigned>(suit & 1);
}

}  // namespace

PositionShape ShapeOf(const SearchState& state) {
    PositionShape shape;
    shape.Extra = static_cast<std::uint8_t>(state.Leader | (state.SpadesBroken ? 4 : 0));
    const auto& hands = state.Hands;
    // A card's seat in two bits: seats 1 and 3 set the low one, 2 and 3 the
    // high. With the bits reversed the highest cards come first, suit 0 at
    // the top: packing them by the cards held lists the owners in order.
    const std::uint64_t lowBits = ReverseBits(hands[1] | hands[3]);
    const std::uint64_t highBits = ReverseBits(hands[2] | hands[3]);
    const std::uint64_t held = ReverseBits(HeldCards(state));
    for (int suit = 0; suit < 4; ++suit) {
        const std::uint64_t cards = held & (0xFFFFULL << (48 - 16 * suit));
        // With the suit's top card at seat 2 and the next at seat 1, `owners` is 2 + (1 << 2) = 6.
        const std::uint64_t owners = PackedSeats(lowBits, highBits, cards);
        SuitWord(shape.Owners, suit) |= owners << SuitShift(suit);
    }
    // Seat 0's owner code is 0, the same as an empty place; the lengths tell the two apart.
    for (std::size_t seat = 0; seat < 4; ++seat)
        shape.Lengths |= SuitCounts(hands[seat]) << (16 * seat);
    return shape;
}

OwnerMask PatternMask(const SearchState& state, CardSet relevant) {
    const CardSet held = HeldCards(state);
    OwnerMask mask{};
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet cards = relevant & SuitMask(suit);
        if (cards == 0) continue;
        const CardSet atOrAbove = held & SuitMask(suit) & ~(BitSet(expert::LowestBit(cards)) - 1);
        // In suit 0, with cards held at bits 14, 12, 9 and 5 and 9 the lowest relevant, three
        // cards give six bits, mask 0x3F.
        const auto places = static_cast<unsigned>(2 * Count(atOrAbove));
        SuitWord(mask, suit) |= ((std::uint64_t{1} << places) - 1) << SuitShift(suit);
    }
    return mask;
}

CardSet CoveredCards(const SearchState& state, const OwnerMask& mask) {
    const CardSet held = HeldCards(state);
    CardSet covered = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const std::uint64_t places =
            (mask[static_cast<std::size_t>(suit >> 1)] >> SuitShift(suit)) & 0xFFFFFFFFULL;
        CardSet left = held & SuitMask(suit);
        // Two mask bits stand for one card, so 0x3F takes the three highest. The mask must not
        // name more cards than the suit still has.
        for (int n = Count(places) / 2; n > 0; --n) {
            const int bit = expert::HighestBit(left);
            left &= ~BitSet(bit);
            covered |= BitSet(bit);
        }
    }
    return covered;
}

}  // namespace trumbello::solver
