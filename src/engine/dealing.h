#pragma once

#include <cstdint>

namespace trumbello {

struct GameState;
class Random;
struct Table;

void BuildDeck(GameState& state);
// Ten passes over the deck, each swapping every position in turn with a drawn one.
void ShuffleDeck(GameState& state, Random& random);
// The position a swap draws from 24 random bits: min(int(1 + 52 × Uniform()), 52)
// in single precision, rounding included, found with whole numbers only.
int ShufflePosition(std::uint32_t bits);
// Puts every seat's hand into display order: diamonds, clubs, hearts, spades,
// each ascending, the jokers after the ace of spades.
void SortHands(GameState& state);
void DealHand(Table& table);

}  // namespace trumbello
