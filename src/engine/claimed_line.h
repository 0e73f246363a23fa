#pragma once

#include <span>

#include "engine/hand_record.h"

namespace trumbello {

struct GameState;
struct Table;

// The local player may claim the rest of the hand: at a hosted table whose
// other player seats are all computers, while the player's card is awaited.
bool ClaimOpen(const GameState& state);

// Plays a claimed line out on the host at once: each card of the line by its
// seat in turn, through the same steps as any played card, each trick settled
// as it fills. Stops at the first card that is not its seat's turn, held, or
// legal; returns whether the whole line was played.
bool PlayClaimedLine(Table& table, std::span<const PlayedCard> line);

}  // namespace trumbello
