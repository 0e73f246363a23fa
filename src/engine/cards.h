#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace trumbello {

// A card is a small number: 1..13 clubs, 14..26 spades, 27..39 diamonds,
// 40..52 hearts (each from deuce to ace), 53 the lower and 54 the higher joker
// (spades ranked 14 and 15). 0 is a cleared slot and -1 a card that is gone
// (played, passed away, or not yet played to the current trick). The same
// number is the card's picture; 55..59 are the markers and card backs.
using Card = int;

inline constexpr Card kNoCard = 0;
inline constexpr Card kGoneCard = -1;
inline constexpr Card kLowJoker = 53;
inline constexpr Card kHighJoker = 54;
inline constexpr int kBiddingMarker = 55;
inline constexpr int kPassingMarker = 56;
inline constexpr int kFirstCardBack = 57;
inline constexpr int kHandSize = 13;
inline constexpr int kDeckSize = 52;

// Ranks as RankOf gives them.
inline constexpr int kTenRank = 9;
inline constexpr int kJackRank = 10;
inline constexpr int kQueenRank = 11;
inline constexpr int kKingRank = 12;
inline constexpr int kAceRank = 13;

// Suits in the order of the suits-led counters.
enum class Suit { None = -1, Spade = 0, Diamond = 1, Heart = 2, Club = 3 };

// Rank 1 (deuce) .. 13 (ace) of each card number 1..52, built suit by suit.
using RankTableType = std::array<int, kDeckSize + 1>;
constexpr RankTableType BuildRankTable() {
    RankTableType table{};
    int n = 1;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) table[n++] = rank;
    }
    return table;
}
inline constexpr RankTableType RankTable = BuildRankTable();

namespace detail {
inline constexpr int kLastPicture = 59;

constexpr Suit SuitByNumber(Card card) {
    if (card >= 1 && card <= 13) return Suit::Club;
    if (card >= 14 && card <= 26) return Suit::Spade;
    if (card >= 27 && card <= 39) return Suit::Diamond;
    if (card >= 40 && card <= 52) return Suit::Heart;
    if (card == kLowJoker || card == kHighJoker) return Suit::Spade;
    return Suit::None;
}

// Suit and rank of every picture number, looked up rather than computed:
// the computer players ask for them many times per card they play. One entry
// past the pictures answers every other number (no suit, rank 0), so a lookup
// clamps its index instead of branching.
inline constexpr std::size_t kOtherNumber = kLastPicture + 1;
constexpr auto BuildSuitTable() {
    std::array<Suit, kOtherNumber + 1> table{};
    for (int card = 0; card <= kLastPicture; ++card) table[card] = SuitByNumber(card);
    table[kOtherNumber] = Suit::None;
    return table;
}
constexpr auto BuildRankByCard() {
    std::array<int, kOtherNumber + 1> table{};
    for (int card = 1; card <= kDeckSize; ++card) table[card] = RankTable[card];
    table[kLowJoker] = 14;
    table[kHighJoker] = 15;
    return table;
}
inline constexpr auto kSuitTable = BuildSuitTable();
inline constexpr auto kRankByCard = BuildRankByCard();

// The table index of a card number: negative numbers wrap to large ones and clamp too.
constexpr std::size_t TableIndex(Card card) {
    const auto index = static_cast<std::size_t>(static_cast<unsigned>(card));
    return index < kOtherNumber ? index : kOtherNumber;
}
}  // namespace detail

constexpr Suit SuitOf(Card card) {
    return detail::kSuitTable[detail::TableIndex(card)];
}

// 14 for the lower joker, 15 for the higher, 0 for no card, else 1..13.
constexpr int RankOf(Card card) {
    return detail::kRankByCard[detail::TableIndex(card)];
}

// "CLUB", "SPADE", "DIAMOND", "HEART", or "" for no suit.
std::string_view SuitName(Suit suit);

// Number of slots of a 13-card hand holding a card of the suit (Suit::None counts nothing).
int CountSuit(const std::array<Card, kHandSize>& hand, Suit suit);

// A set of suits: bit (1 << Suit) for each suit in it.
using SuitSet = unsigned;
constexpr SuitSet SuitBit(Suit suit) {
    return suit == Suit::None ? 0U : 1U << static_cast<unsigned>(suit);
}

// The suits a 13-card hand holds, read in one pass without branches; the
// questions legality asks (a suit held, only spades held) are bit tests on it.
namespace detail {
constexpr auto BuildSuitBitTable() {
    std::array<SuitSet, kOtherNumber + 1> table{};
    for (std::size_t card = 0; card <= kOtherNumber; ++card)
        table[card] = SuitBit(kSuitTable[card]);
    return table;
}
inline constexpr auto kSuitBitByCard = BuildSuitBitTable();
}  // namespace detail

constexpr SuitSet SuitsHeld(const std::array<Card, kHandSize>& hand) {
    SuitSet held = 0;
    for (const Card card : hand) held |= detail::kSuitBitByCard[detail::TableIndex(card)];
    return held;
}

}  // namespace trumbello
