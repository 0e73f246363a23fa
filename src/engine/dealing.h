#pragma once

namespace trumbello {

struct GameState;
class Random;
struct Table;

void BuildDeck(GameState& state);
void ShuffleDeck(GameState& state, Random& random);
// Puts every seat's hand into display order: diamonds, clubs, hearts, spades,
// each ascending, the jokers after the ace of spades.
void SortHands(GameState& state);
void DealHand(Table& table);

}  // namespace trumbello
