#include "ai/solver/position_shape.h"

namespace trumbello::solver {
namespace {

using expert::BitSet;
using expert::Count;
using expert::SuitMask;

CardSet Held(const SearchState& state) {
    return state.Hands[0] | state.Hands[1] | state.Hands[2] | state.Hands[3];
}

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
    // A card's seat in two bits: seats 1 and 3 set the low one, 2 and 3 the high.
    const CardSet lowBits = hands[1] | hands[3];
    const CardSet highBits = hands[2] | hands[3];
    const CardSet held = Held(state);
    for (int suit = 0; suit < 4; ++suit) {
        std::uint64_t owners = 0;
        unsigned place = 0;
        for (CardSet left = held & SuitMask(suit); left != 0; place += 2) {
            const int bit = expert::HighestBit(left);
            left &= ~BitSet(bit);
            const std::uint64_t seat = ((lowBits >> bit) & 1U) | ((highBits >> bit) & 1U) << 1;
            owners |= seat << place;
            shape.Lengths += std::uint64_t{1} << (16 * seat + 4 * static_cast<unsigned>(suit));
        }
        SuitWord(shape.Owners, suit) |= owners << SuitShift(suit);
    }
    return shape;
}

OwnerMask PatternMask(const SearchState& state, CardSet relevant) {
    const CardSet held = Held(state);
    OwnerMask mask{};
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet cards = relevant & SuitMask(suit);
        if (cards == 0) continue;
        const CardSet atOrAbove = held & SuitMask(suit) & ~(BitSet(expert::LowestBit(cards)) - 1);
        const auto places = static_cast<unsigned>(2 * Count(atOrAbove));
        SuitWord(mask, suit) |= ((std::uint64_t{1} << places) - 1) << SuitShift(suit);
    }
    return mask;
}

CardSet CoveredCards(const SearchState& state, const OwnerMask& mask) {
    const CardSet held = Held(state);
    CardSet covered = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const std::uint64_t places =
            (mask[static_cast<std::size_t>(suit >> 1)] >> SuitShift(suit)) & 0xFFFFFFFFULL;
        CardSet left = held & SuitMask(suit);
        for (int n = Count(places) / 2; n > 0; --n) {
            const int bit = expert::HighestBit(left);
            left &= ~BitSet(bit);
            covered |= BitSet(bit);
        }
    }
    return covered;
}

}  // namespace trumbello::solver
