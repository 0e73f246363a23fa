#pragma once

#include <bit>
#include <cstdint>

#if defined(__BMI2__)
#include <immintrin.h>
#endif

namespace trumbello::solver {

// Of the cards `mine`, those whose next higher card of the same 16-bit suit
// among `out` (the cards still in play, `mine` among them) is not in `mine`:
// the highest card of each run of touching cards.
constexpr std::uint64_t RunHeadsPortable(std::uint64_t mine, std::uint64_t out) {
    std::uint64_t heads = 0;
    for (std::uint64_t left = mine; left != 0; left &= left - 1) {
        const std::uint64_t card = left & (~left + 1);
        const std::uint64_t suit = 0xFFFFULL << (std::countr_zero(card) & ~15);
        const std::uint64_t above = out & suit & ~((card << 1) - 1);
        if (above == 0 || (mine & (above & (~above + 1))) == 0) heads |= card;
    }
    return heads;
}

// The same by the processor's bit-gathering and bit-scattering instructions
// where the build may use them: squeezed to the cards in play, touching
// cards lie side by side.
inline std::uint64_t RunHeads(std::uint64_t mine, std::uint64_t out) {
#if defined(__BMI2__)
    std::uint64_t tops = 0;
    for (unsigned suit = 0; suit < 4; ++suit) {
        const std::uint64_t cards = out & (0xFFFFULL << (16 * suit));
        tops |= cards != 0 ? std::uint64_t{1} << (63 - std::countl_zero(cards)) : 0;
    }
    const std::uint64_t squeezed = _pext_u64(mine, out);
    return _pdep_u64(squeezed & (~(squeezed >> 1) | _pext_u64(tops, out)), out);
#else
    return RunHeadsPortable(mine, out);
#endif
}

}  // namespace trumbello::solver
