#pragma once

#include <string>
#include <string_view>

namespace trumbello {

struct GameState;
struct Table;

// The who list holds "@" + the host's nickname and the first 10 characters of
// the name of every person who joined, sorted without regard to case; the
// computer players are not in it. A "WHO" carries its first 15 entries.
inline constexpr std::size_t kWhoEntryCharacters = 10;

// The host's table opens: the list holds the host alone.
void StartWhoList(GameState& state, std::string_view nickname);
void AddToWhoList(GameState& state, std::string_view name);
// Removes the entry of a name (its first 10 characters), if there is one.
void RemoveFromWhoList(GameState& state, std::string_view name);

// Shows the list on the host's own table and broadcasts "WHO".
void SendWho(Table& table);

// "WATCHON" with the names of the human spectators (slot k: seat k + 5), or
// "WATCHOFF", to every human.
void SendWatchers(Table& table, bool on);

}  // namespace trumbello
