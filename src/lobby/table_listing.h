#pragma once

#include <string>
#include <string_view>

namespace trumbello {

struct GameState;

// The entry text a host advertises: "ann's Table (bob,cy) [Waiting]", naming
// the other humans at the table (players and spectators) in seat order, and
// "[Playing]" once the game has started.
std::string ListingEntryText(const GameState& state, std::string_view nickname);

// The game information a host advertises: the four rule digits (sandbagging,
// passing, jokers, partners), a space, then the names and scores of the
// running game or "     This game has not started.".
std::string GameInfoText(const GameState& state);

}  // namespace trumbello
