/*
 * Stores a joined game in progress so that it can be recognised and continued later. HandLines
 * reduces the score history to one line per hand, and Fingerprint condenses the leading lines into
 * a short text. The host's name, the number of hands and that text identify the game, and the nil
 * counts gathered so far are kept beside them. Reading gives nothing unless all three identifying
 * values are present.
 */
#include "stats/unfinished_game.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "engine/game_state.h"
#include "engine/score_lines.h"
#include "settings/settings_store.h"
#include "stats/statistics_store.h"

namespace trumbello {
namespace {

constexpr std::string_view kApplication = "Grovane";
constexpr std::string_view kSection = "UnfinishedGame";
constexpr std::string_view kHost = "Host";
constexpr std::string_view kHands = "Hands";
constexpr std::string_view kFingerprint = "Fingerprint";

struct CountKey {
    std::string_view Key;
    int GameRecord::*Member;
};

// Partners, Won, FinalScore and Bags are not stored, because FinishGame sets them from the final
// state.
constexpr std::array<CountKey, 4> kCounts{{
    {"NilBids", &GameRecord::NilBids},
    {"NilsMade", &GameRecord::NilsMade},
    {"BlindNilBids", &GameRecord::BlindNilBids},
    {"BlindNilsMade", &GameRecord::BlindNilsMade},
}};

// Recognises a penalty line by building the text for both teams and each seat under the current
// rules and comparing it whole.
bool IsPenaltyLine(const GameState& state, std::string_view line) {
    for (const int team : {1, 3}) {
        if (line == TeamPenaltyLine(state.Rules, team)) return true;
    }
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (line == SeatPenaltyLine(state.Rules, seat)) return true;
    }
    return false;
}

}  // namespace

// Penalty lines stand between hands in the history and are left out, since counting them would put
// the number of hands wrong.
std::vector<std::string> HandLines(const GameState& state) {
    std::string_view history =
        state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    std::vector<std::string> lines;
    while (!history.empty()) {
        const std::size_t end = history.find(kLineEnd);
        const std::string_view line = history.substr(0, end);
        if (!line.empty() && !IsPenaltyLine(state, line)) lines.emplace_back(line);
        // The last line may lack a line end: find then gives npos, substr takes the rest, and the
        // whole remainder is removed so that the loop ends.
        history.remove_prefix(end == std::string_view::npos ? history.size()
                                                            : end + kLineEnd.size());
    }
    return lines;
}

// FNV-1a over the lines, each closed by a line feed, as 16 hexadecimal digits.
std::string Fingerprint(const std::vector<std::string>& lines, std::size_t count) {
    // The hash is compared with one stored by an earlier run, so changing these constants or the
    // byte order makes stored games unrecognisable.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    // A count beyond the list hashes all lines instead of reading past the end.
    for (std::size_t i = 0; i < std::min(count, lines.size()); ++i) {
        for (const char c : lines[i]) add(static_cast<unsigned char>(c));
        // Closing each line keeps the divisions apart: without it "ab","c" and "a","bc" would give
        // the same hash.
        add('\n');
    }
    // Room for 16 digits and the closing zero that snprintf writes.
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash));
    return text.data();
}

std::optional<UnfinishedGame> ReadUnfinishedGame(const SettingsStore& store) {
    UnfinishedGame game;
    game.Host = store.Read(kApplication, kSection, kHost);
    game.Fingerprint = store.Read(kApplication, kSection, kFingerprint);
    game.Hands = std::clamp(ToNumber(store.Read(kApplication, kSection, kHands)), 0, kMostCounted);
    // A forgotten game ends here too: its values are empty, and empty Hands text counts as 0.
    if (game.Host.empty() || game.Fingerprint.empty() || game.Hands < 1) return std::nullopt;
    for (const CountKey& count : kCounts) {
        const int stored = ToNumber(store.Read(kApplication, kSection, count.Key));
        game.Record.*count.Member = std::clamp(stored, 0, kMostCounted);
    }
    return game;
}

void WriteUnfinishedGame(SettingsStore& store, const UnfinishedGame& game) {
    store.Write(kApplication, kSection, kHost, game.Host);
    store.Write(kApplication, kSection, kHands, std::to_string(game.Hands));
    store.Write(kApplication, kSection, kFingerprint, game.Fingerprint);
    for (const CountKey& count : kCounts) {
        // Written as they stand; the limits are applied on reading.
        store.Write(kApplication, kSection, count.Key, std::to_string(game.Record.*count.Member));
    }
}

void ForgetUnfinishedGame(SettingsStore& store) {
    store.Write(kApplication, kSection, kHost, "");
    store.Write(kApplication, kSection, kHands, "");
    store.Write(kApplication, kSection, kFingerprint, "");
    // The store has no way to delete a key, but an empty value reads the same as one never
    // written.
    for (const CountKey& count : kCounts) store.Write(kApplication, kSection, count.Key, "");
}

}  // namespace trumbello
