#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trumbello {

struct GameState;
class Random;

// A game at a table whose other seats are all computers, as a text: the
// house rules, the seats' names and kinds, the tallies, the hands, the trick,
// the deck, every turn and stage mark the driver reads, the score histories,
// the record of the hand under way and of every hand scored (from version 2
// on; a game of version 1 is still read, without them) and the random
// generator's seed and draws. The first line names the format
// and its version; every further line is a key and its values, in a fixed order.
inline constexpr int kSavedGameVersion = 2;
inline constexpr std::string_view kSavedGameHeader = "Trumbello saved game";
// A saved game is far smaller; a longer text is no saved game.
inline constexpr std::size_t kSavedGameMaxBytes = 1 << 20;

std::string SavedGameText(const GameState& state, const Random& rng);

// Puts the game of `text` into `state` and `rng` and returns ""; or, for a
// text that is no whole saved game of this version (empty, cut, another
// version, another file, a value out of range), changes nothing and returns
// what is wrong with it, composed for the window (see user_text.h).
std::string RestoreSavedGame(std::string_view text, GameState& state, Random& rng);

}  // namespace trumbello
