#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ai/expert/deal_sampler.h"
#include "ai/expert/hand_value.h"

namespace trumbello {
struct GameState;
}

namespace trumbello::expert {

// The cards of the deal under the house rules (the jokers replace the deuces
// of diamonds and hearts).
CardSet DeckOf(const GameState& state);

// The hand in play with every seat's cards, as the host holds them.
SearchState OpenPlay(const GameState& state);

// What `seat` knows of the hand in play: its own cards, the cards played, how
// many each seat holds, the cards it passed to its partner, and the voids it
// has seen. On the host the played cards are the deal less every card still
// held; a joined player's mirror counts those it saw played, and has no
// knowledge (nullopt) when it missed some by joining during the hand.
std::optional<DealKnowledge> KnowledgeOf(const GameState& state, int seat,
                                         const std::array<std::uint8_t, 4>& voids);

// The seats' bids by search seat.
SeatBids BidsOf(const GameState& state);

// A seed for one decision from what the seat sees: the same position and
// base seed give the same search.
std::uint64_t DecisionSeed(const GameState& state, int seat, std::uint64_t base);

}  // namespace trumbello::expert
