#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/cards.h"

namespace trumbello::expert {

// A set of cards as 64 bits: bit 16 * suit + rank, suits in the engine's order
// (spade 0, diamond 1, heart 2, club 3), ranks 1 (deuce) .. 13 (ace) and the
// jokers as spades 14 and 15. Within a suit a higher bit is a higher card.
using CardSet = std::uint64_t;

inline constexpr int kNoBit = -1;
inline constexpr int kSpadeSuit = 0;
inline constexpr CardSet kSuitBits = 0xFFFEULL;  // ranks 1..15 of one suit

constexpr CardSet SuitMask(int suit) {
    return kSuitBits << (16 * suit);
}
inline constexpr CardSet kSpades = SuitMask(kSpadeSuit);

constexpr int SuitOfBit(int bit) {
    return bit >> 4;
}
constexpr CardSet BitSet(int bit) {
    return CardSet{1} << bit;
}

namespace detail {
constexpr std::array<int, 4> kFirstCardOfSuit{13, 26, 39, 0};  // card = first + rank

constexpr auto BuildBitByCard() {
    std::array<int, kHighJoker + 1> table{};
    table.fill(kNoBit);
    for (Card card = 1; card <= kHighJoker; ++card) {
        table[card] = 16 * static_cast<int>(SuitOf(card)) + RankOf(card);
    }
    return table;
}
constexpr auto BuildCardByBit() {
    std::array<Card, 64> table{};
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank)
            table[16 * suit + rank] = kFirstCardOfSuit[suit] + rank;
    }
    table[14] = kLowJoker;
    table[15] = kHighJoker;
    return table;
}
inline constexpr auto kBitByCard = BuildBitByCard();
inline constexpr auto kCardByBit = BuildCardByBit();
}  // namespace detail

// The bit of a card number 1..54; kNoBit for anything else.
constexpr int BitOf(Card card) {
    return card >= 1 && card <= kHighJoker ? detail::kBitByCard[card] : kNoBit;
}
constexpr Card CardOf(int bit) {
    return detail::kCardByBit[static_cast<std::size_t>(bit)];
}

// Cards in the set. Counted in place: without a popcount instruction in the
// target, std::popcount becomes a library call, too slow for playouts.
constexpr int Count(CardSet cards) {
#if defined(__POPCNT__)
    return std::popcount(cards);
#else
    cards -= (cards >> 1) & 0x5555555555555555ULL;
    cards = (cards & 0x3333333333333333ULL) + ((cards >> 2) & 0x3333333333333333ULL);
    cards = (cards + (cards >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((cards * 0x0101010101010101ULL) >> 56);
#endif
}
constexpr int LowestBit(CardSet cards) {
    return std::countr_zero(cards);
}
constexpr int HighestBit(CardSet cards) {
    return 63 - std::countl_zero(cards);
}

namespace detail {
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t kByteTops = 0x8080808080808080ULL;

// The place of the `index`-th set bit of each byte value, at value + 256 * index.
constexpr auto BuildNthInByte() {
    std::array<std::uint8_t, 256 * 8> table{};
    for (unsigned value = 0; value < 256; ++value) {
        unsigned index = 0;
        for (unsigned place = 0; place < 8; ++place) {
            if ((value >> place) & 1U)
                table[value + 256 * index++] = static_cast<std::uint8_t>(place);
        }
    }
    return table;
}
inline constexpr auto kNthInByte = BuildNthInByte();
}  // namespace detail

// The `index`-th card of the set counted from the lowest (index < Count).
// Without branches: the cards counted per byte, the byte holding the card
// found by comparing every byte's running count with `index` at once, then
// the card looked up within its byte.
constexpr int NthBit(CardSet cards, int index) {
    using detail::kEveryByte;
    std::uint64_t counts = cards - ((cards >> 1) & 0x5555555555555555ULL);
    counts = (counts & 0x3333333333333333ULL) + ((counts >> 2) & 0x3333333333333333ULL);
    counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    const std::uint64_t upTo = counts * kEveryByte;  // byte i: cards in bytes 0..i
    const auto wanted = static_cast<std::uint64_t>(index);
    const std::uint64_t passed =
        (((wanted * kEveryByte) | detail::kByteTops) - upTo) & detail::kByteTops;
    const auto shift = static_cast<unsigned>((((passed >> 7) * kEveryByte) >> 56) * 8);
    const std::uint64_t before = ((upTo << 8) >> shift) & 0xFF;
    const std::uint64_t byte = (cards >> shift) & 0xFF;
    return static_cast<int>(shift) + detail::kNthInByte[byte + 256 * (wanted - before)];
}

// Every card of a 13-card hand array (cleared and gone slots skipped).
template <typename Hand>
constexpr CardSet SetOfHand(const Hand& hand) {
    CardSet set = 0;
    for (const Card card : hand) {
        if (BitOf(card) != kNoBit) set |= BitSet(BitOf(card));
    }
    return set;
}

}  // namespace trumbello::expert
