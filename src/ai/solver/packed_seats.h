#pragma once

#include <cstdint>

#if defined(__BMI2__)
#include <immintrin.h>
#endif

namespace trumbello::solver {

// The seats of the cards at the places set in `cards`, two bits each, packed
// from the lowest place up: the low bit of a seat is its bit in `lowBits`,
// the high bit its bit in `highBits`.
constexpr std::uint64_t PackedSeatsPortable(std::uint64_t lowBits, std::uint64_t highBits,
                                            std::uint64_t cards) {
    std::uint64_t packed = 0;
    for (unsigned place = 0; cards != 0; cards &= cards - 1, place += 2) {
        const std::uint64_t card = cards & (~cards + 1);
        const std::uint64_t seat =
            ((lowBits & card) != 0 ? 1U : 0U) | ((highBits & card) != 0 ? 2U : 0U);
        packed |= seat << place;
    }
    return packed;
}

// The same for at most 16 cards, by the processor's bit-gathering and
// bit-scattering instructions where the build may use them.
inline std::uint64_t PackedSeats(std::uint64_t lowBits, std::uint64_t highBits,
                                 std::uint64_t cards) {
#if defined(__BMI2__)
    return _pdep_u64(_pext_u64(lowBits, cards), 0x55555555ULL) |
           _pdep_u64(_pext_u64(highBits, cards), 0xAAAAAAAAULL);
#else
    return PackedSeatsPortable(lowBits, highBits, cards);
#endif
}

// The 64 bits in the opposite order: the bytes swapped, then the bits of
// each byte.
constexpr std::uint64_t ReverseBits(std::uint64_t value) {
    value = __builtin_bswap64(value);
    value = ((value >> 1) & 0x5555555555555555ULL) | ((value & 0x5555555555555555ULL) << 1);
    value = ((value >> 2) & 0x3333333333333333ULL) | ((value & 0x3333333333333333ULL) << 2);
    return ((value >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((value & 0x0F0F0F0F0F0F0F0FULL) << 4);
}

// The number of cards in each 16-bit suit of `cards`, four bits each, suit
// 0 lowest.
constexpr std::uint64_t SuitCounts(std::uint64_t cards) {
    cards -= (cards >> 1) & 0x5555555555555555ULL;
    cards = (cards & 0x3333333333333333ULL) + ((cards >> 2) & 0x3333333333333333ULL);
    cards = (cards + (cards >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    cards = (cards + (cards >> 8)) & 0x001F001F001F001FULL;
    return (cards | (cards >> 12) | (cards >> 24) | (cards >> 36)) & 0xFFFFULL;
}

}  // namespace trumbello::solver
