#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stats/player_statistics.h"

namespace trumbello {

class SettingsStore;
struct GameState;

// The game the local player was playing at a joined table when its program
// last stopped before the game was over: whose table it was, the hands of
// the score history it had counted (their number, and a fingerprint of their
// lines) and what it had gathered in them. A player whose program ends (a
// crash included) and who comes back to that game takes it up again.
struct UnfinishedGame {
    std::string Host;
    int Hands = 0;
    std::string Fingerprint;
    GameRecord Record;

    bool operator==(const UnfinishedGame&) const = default;
};

// The hand lines of the state's score history, in order, without the bag
// penalty lines (a joined table's history may lack those, the host's has them).
std::vector<std::string> HandLines(const GameState& state);

// A fingerprint of the first `count` of `lines`, the same in every copy of the program.
std::string Fingerprint(const std::vector<std::string>& lines, std::size_t count);

// Kept in the settings, application "Grovane", section "UnfinishedGame",
// keys "Host", "Hands", "Fingerprint", "NilBids", "NilsMade", "BlindNilBids"
// and "BlindNilsMade". Nothing is read without a host, a fingerprint and at
// least one hand; counts are kept within 0..kMostCounted.
std::optional<UnfinishedGame> ReadUnfinishedGame(const SettingsStore& store);
void WriteUnfinishedGame(SettingsStore& store, const UnfinishedGame& game);
void ForgetUnfinishedGame(SettingsStore& store);

}  // namespace trumbello
