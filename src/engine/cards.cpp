#include "engine/cards.h"

#include <algorithm>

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
    if (suit == Suit::None) return 0;
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [suit](Card c) { return SuitOf(c) == suit; }));
}

}  // namespace trumbello
