#pragma once

#include "engine/cards.h"

namespace trumbello {

struct GameState;

// The partnership computer's choice when it follows to a trick: cover the
// partner's nil, duck its own nil, let a winning partner have the trick,
// follow suit, or discard or ruff when void. The result may be no card (0 or
// -1) or an unplayable one; the final checks of the card play correct it.
Card ChooseFollowingCard(const GameState& state);

}  // namespace trumbello
