/*
 * Converts between written cards and bit numbers of the form 16 * suit + rank, where a two has
 * rank 1, an ace 13, and the jokers are 14 and 15 of the spade suit. ParseHand gathers such bits
 * into a set and gives up at the first problem, returning an empty set with the message.
 */
#include "card_text.h"

#include <array>

namespace trumbello::solve {
namespace {

constexpr std::string_view kRanks = "23456789TJQKA";
// The suits of PBN's groups and of the card letters, as search suits.
constexpr std::string_view kSuitLetters = "SDHC";      // spade 0, diamond 1, heart 2, club 3
constexpr std::array<int, 4> kGroupSuits{0, 2, 1, 3};  // spades, hearts, diamonds, clubs
constexpr int kLittleJoker = 14;
constexpr int kBigJoker = 15;

std::optional<int> RankBit(int suit, char rank) {
    const std::size_t at = kRanks.find(rank);
    if (at == std::string_view::npos) return std::nullopt;
    // The added one leaves rank 0 unused: the heart ace is 16 * 2 + 12 + 1 = 45.
    return 16 * suit + static_cast<int>(at) + 1;
}

std::optional<int> JokerBit(char letter) {
    if (letter == 'B') return kBigJoker;
    if (letter == 'L') return kLittleJoker;
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseCard(std::string_view text) {
    if (text.size() == 1) return JokerBit(text[0]);
    if (text.size() != 2) return std::nullopt;
    const std::size_t suit = kSuitLetters.find(text[0]);
    if (suit == std::string_view::npos) return std::nullopt;
    return RankBit(static_cast<int>(suit), text[1]);
}

std::string CardText(int bit) {
    // The jokers must be handled before the table lookup, because ranks 14 and 15 would index past
    // the end of kRanks.
    if (bit == kBigJoker) return "B";
    if (bit == kLittleJoker) return "L";
    return {kSuitLetters[static_cast<std::size_t>(expert::SuitOfBit(bit))],
            kRanks[static_cast<std::size_t>((bit & 15) - 1)]};
}

ParsedHand ParseHand(std::string_view text) {
    ParsedHand hand;
    std::size_t group = 0;
    for (const char letter : text) {
        if (letter == '.') {
            // Returning here keeps `group` within kGroupSuits.
            if (++group == 4) return {0, "more than four suit groups"};
            continue;
        }
        const int suit = kGroupSuits[group];
        // B and L count as jokers only in the spade group; in the others RankBit rejects them.
        const std::optional<int> bit =
            group == 0 && JokerBit(letter) ? JokerBit(letter) : RankBit(suit, letter);
        if (!bit) return {0, std::string("'") + letter + "' is not a rank of this group"};
        if ((hand.Cards & expert::BitSet(*bit)) != 0)
            return {0, CardText(*bit) + " is written twice"};
        hand.Cards |= expert::BitSet(*bit);
    }
    // Void suits keep their dots: "A..." is the spade ace alone, and "..." is an accepted empty
    // hand.
    if (group != 3) return {0, "not four suit groups"};
    return hand;
}

}  // namespace trumbello::solve
