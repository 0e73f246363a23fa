/*
 * Keeps the player's statistics as text values in the settings store. The counts go through one
 * table that links each key to its field, so reading and writing cannot disagree on names. The two
 * scores are handled apart because they may be absent. Reading ends with a repair step that makes
 * related figures agree.
 */
#include "stats/statistics_store.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace trumbello {
namespace {

constexpr std::string_view kApplication = "Grovane";
constexpr std::string_view kSection = "Statistics";

struct CountKey {
    std::string_view Key;
    int PlayerStatistics::*Member;
};

// A count added here is both read and written. The keys are the stored names, so changing one
// leaves the earlier value unread.
constexpr std::array<CountKey, 10> kCounts{{
    {"GamesWithPartners", &PlayerStatistics::GamesWithPartners},
    {"WinsWithPartners", &PlayerStatistics::WinsWithPartners},
    {"GamesAlone", &PlayerStatistics::GamesAlone},
    {"WinsAlone", &PlayerStatistics::WinsAlone},
    {"NilBids", &PlayerStatistics::NilBids},
    {"NilsMade", &PlayerStatistics::NilsMade},
    {"BlindNilBids", &PlayerStatistics::BlindNilBids},
    {"BlindNilsMade", &PlayerStatistics::BlindNilsMade},
    {"BagsTaken", &PlayerStatistics::BagsTaken},
    {"GamesWithUndo", &PlayerStatistics::GamesWithUndo},
}};

constexpr std::string_view kBestScore = "BestScore";
constexpr std::string_view kWorstScore = "WorstScore";

// Blank text means no score yet, while "0" is a real score of 0. ToNumber alone would give 0 for
// both.
std::optional<int> ReadScore(const SettingsStore& store, std::string_view key) {
    const std::string text = store.Read(kApplication, kSection, key);
    if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    return ToNumber(text);
}

void WriteScore(SettingsStore& store, std::string_view key, std::optional<int> score) {
    // No score is written as empty text, which ReadScore turns back into nullopt.
    store.Write(kApplication, kSection, key, score ? std::to_string(*score) : std::string());
}

// Wins within their games, made nils within their bids, the worst score not above the best.
PlayerStatistics Consistent(PlayerStatistics s) {
    // The smaller figure wins: 9 wins in 4 games become 4 wins.
    s.WinsWithPartners = std::min(s.WinsWithPartners, s.GamesWithPartners);
    s.WinsAlone = std::min(s.WinsAlone, s.GamesAlone);
    s.NilsMade = std::min(s.NilsMade, s.NilBids);
    s.BlindNilsMade = std::min(s.BlindNilsMade, s.BlindNilBids);
    if (!s.BestScore || !s.WorstScore) {
        // A single score serves as both: with no best and a worst of -120, both become -120. With
        // neither stored, both stay empty.
        s.BestScore = s.WorstScore = s.BestScore ? s.BestScore : s.WorstScore;
    } else if (*s.WorstScore > *s.BestScore) {
        // A best of 200 with a worst of 350 is exchanged rather than dropped.
        std::swap(s.BestScore, s.WorstScore);
    }
    return s;
}

}  // namespace

PlayerStatistics ReadStatistics(const SettingsStore& store) {
    PlayerStatistics statistics;
    for (const CountKey& count : kCounts) {
        const int stored = ToNumber(store.Read(kApplication, kSection, count.Key));
        // A negative value becomes 0. The upper limit also leaves room for adding: two counts at
        // the limit make 2,000,000,000, which still fits a 32-bit int.
        statistics.*count.Member = std::clamp(stored, 0, kMostCounted);
    }
    statistics.BestScore = ReadScore(store, kBestScore);
    statistics.WorstScore = ReadScore(store, kWorstScore);
    // Runs after all fields are filled, since it compares them in pairs.
    return Consistent(statistics);
}

void WriteStatistics(SettingsStore& store, const PlayerStatistics& statistics) {
    for (const CountKey& count : kCounts) {
        // Clamped here too, so a count that has grown past the limit is stored as the limit.
        store.Write(kApplication, kSection, count.Key,
                    std::to_string(std::clamp(statistics.*count.Member, 0, kMostCounted)));
    }
    WriteScore(store, kBestScore, statistics.BestScore);
    WriteScore(store, kWorstScore, statistics.WorstScore);
}

}  // namespace trumbello
