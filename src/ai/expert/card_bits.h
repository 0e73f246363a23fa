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

// The `index`-th card of the set counted from the lowest (index < Count).
inline int NthBit(CardSet cards, int index) {
    for (; index > 0; --index) cards &= cards - 1;
    return LowestBit(cards);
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
