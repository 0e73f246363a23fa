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

// The lowest 16 bits of `value` spread to the even places of 32.
constexpr std::uint64_t SpreadToEvenBits(std::uint64_t value) {
    value &= 0xFFFFULL;
    value = (value | (value << 8)) & 0x00FF00FFULL;
    value = (value | (value << 4)) & 0x0F0F0F0FULL;
    value = (value | (value << 2)) & 0x33333333ULL;
    return (value | (value << 1)) & 0x55555555ULL;
}

// The same for at most 16 cards, by the processor's bit-gathering instruction
// where the build may use it.
inline std::uint64_t PackedSeats(std::uint64_t lowBits, std::uint64_t highBits,
                                 std::uint64_t cards) {
#if defined(__BMI2__)
    return SpreadToEvenBits(_pext_u64(lowBits, cards)) |
           SpreadToEvenBits(_pext_u64(highBits, cards)) << 1;
#else
    return PackedSeatsPortable(lowBits, highBits, cards);
#endif
}

// The 64 bits in the opposite order.
constexpr std::uint64_t ReverseBits(std::uint64_t value) {
    value = ((value >> 1) & 0x5555555555555555ULL) | ((value & 0x5555555555555555ULL) << 1);
    value = ((value >> 2) & 0x3333333333333333ULL) | ((value & 0x3333333333333333ULL) << 2);
    value = ((value >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((value & 0x0F0F0F0F0F0F0F0FULL) << 4);
    value = ((value >> 8) & 0x00FF00FF00FF00FFULL) | ((value & 0x00FF00FF00FF00FFULL) << 8);
    value = ((value >> 16) & 0x0000FFFF0000FFFFULL) | ((value & 0x0000FFFF0000FFFFULL) << 16);
    return (value >> 32) | (value << 32);
}

}  // namespace trumbello::solver
