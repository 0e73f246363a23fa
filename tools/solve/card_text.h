#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ai/expert/card_bits.h"

namespace trumbello::solve {

using expert::CardSet;

// Cards as the tool writes them: a suit letter and a rank ("SA", "HT",
// "D2"), the jokers "B" (big) and "L" (little); as bits of a card set.
std::optional<int> ParseCard(std::string_view text);
std::string CardText(int bit);

// One hand in PBN notation, the four suit groups spades.hearts.diamonds.clubs
// with ranks AKQJT98765432 and the jokers B and L in the spade group. The
// set, or the message that says what is wrong.
struct ParsedHand {
    CardSet Cards = 0;
    std::string Error;
};
ParsedHand ParseHand(std::string_view text);

}  // namespace trumbello::solve
