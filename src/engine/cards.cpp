/*
 * Names suits and counts them in a hand, relying on SuitOf to give Suit::None for slots without a
 * card.
 */
#include "engine/cards.h"

namespace trumbello {

std::string_view SuitName(Suit suit) {
    switch (suit) {
        case Suit::Club:
            return "CLUB";
        case Suit::Spade:
            return "SPADE";
        case Suit::Diamond:
            return "DIAMOND";
        case Suit::Heart:
            return "HEART";
        case Suit::None:
            break;
    }
    return "";
}

int CountSuit(const std::array<Card, kHandSize>& hand, Suit suit) {
    // Cleared and gone slots have Suit::None too, and would be counted without this exit.
    if (suit == Suit::None) return 0;
    int count = 0;
    for (const Card card : hand) count += SuitOf(card) == suit ? 1 : 0;
    return count;
}

}  // namespace trumbello
