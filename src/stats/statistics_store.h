#pragma once

#include "stats/player_statistics.h"

namespace trumbello {

class SettingsStore;

// The record lives in the settings, application "Grovane", section
// "Statistics", one key per figure ("GamesWithPartners", "WinsWithPartners",
// "GamesAlone", "WinsAlone", "BestScore", "WorstScore", "NilBids", "NilsMade",
// "BlindNilBids", "BlindNilsMade", "BagsTaken"). A value that is missing or
// no number counts 0 (the scores: none yet); counts are kept within
// 0..kMostCounted and wins within their games, so a hand-edited file gives a
// usable record.
inline constexpr int kMostCounted = 1'000'000'000;

PlayerStatistics ReadStatistics(const SettingsStore& store);
void WriteStatistics(SettingsStore& store, const PlayerStatistics& statistics);

}  // namespace trumbello
