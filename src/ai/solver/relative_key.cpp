/*
 * Packs a trick-start position into one 64-bit word per seat, walking each suit's held cards
 * upward and giving each the next free rank.
 */
#include "ai/solver/relative_key.h"

namespace trumbello::solver {

PositionKey RelativeKey(const SearchState& state) {
    const auto& hands = state.Hands;
    const CardSet held = hands[0] | hands[1] | hands[2] | hands[3];
    PositionKey key{};
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet suitBits = expert::SuitMask(suit);
        CardSet rank = expert::BitSet(16 * suit + 1);
        for (CardSet left = held & suitBits; left != 0; left &= left - 1) {
            const CardSet card = left & (~left + 1);
            for (std::size_t seat = 0; seat < 4; ++seat)
                key[seat] |= (hands[seat] & card) ? rank : 0;
            rank <<= 1;
        }
    }
    // Ranks start at bit 1 of each 16-bit suit, so bits 0, 16 and 32 are free; a leader of 3 sets
    // bits 0 and 16.
    key[0] |= static_cast<std::uint64_t>(state.Leader & 1) |
              static_cast<std::uint64_t>(state.Leader >> 1) << 16 |
              static_cast<std::uint64_t>(state.SpadesBroken) << 32;
    return key;
}

}  // namespace trumbello::solver
