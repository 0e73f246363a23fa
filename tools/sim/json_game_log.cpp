/*
 * Writes the events of a game as JSON, one object to a line. Each handler gives Emit a function
 * that builds its line, so without a stream no text is built, while the hand count, the stop flag
 * and the result are still kept. StartGame resets these and has to come before a game's first
 * deal. Hands, scores and rules are read from the shared game state at the moment of the event, so
 * the state must be up to date when a handler is called.
 */
#include "json_game_log.h"

#include <vector>

#include "engine/game_state.h"
#include "engine/house_rule_fields.h"

namespace trumbello::sim {
namespace {

std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            // Room for the six characters of the escape and the closing zero.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

template <typename Range, typename Format>
std::string Array(const Range& items, Format format) {
    std::string json = "[";
    for (const auto& item : items) {
        // A length of 1 means that only the bracket is there, so the first item gets no comma: 3
        // and 5 give [3,5], no items give [].
        if (json.size() > 1) json += ',';
        json += format(item);
    }
    return json + ']';
}

std::string Number(int n) {
    return std::to_string(n);
}

std::string HandsJson(const GameState& state) {
    // Seats count from 1, so entry 0 is skipped and the first hand in the array is that of seat 1.
    const std::span<const HandArray> seats(state.Hands.data() + 1, kPlayerSeats);
    return Array(seats, [](const HandArray& hand) { return Array(hand, Number); });
}

// The member pointer picks the value, so one function serves scores, bags and penalties.
std::string SeatValues(const GameState& state, int SeatTally::*field) {
    const std::span<const SeatTally> seats(state.Tally.data() + 1, kPlayerSeats);
    return Array(seats, [field](const SeatTally& tally) { return Number(tally.*field); });
}

// The field table sets both names and order, so a rule added there appears here too.
std::string Rules(const HouseRules& rules) {
    std::string json = "{";
    for (const HouseRuleField& field : HouseRuleFields()) {
        if (json.size() > 1) json += ',';
        json += Quoted(field.Name) + ':' + Number(rules.*(field.Member));
    }
    return json + '}';
}

// The score-history lines without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // A last line without a line end is kept, and two line ends in a row give an empty line. The
    // views point into the caller's text and are valid only as long as it is.
    while (!text.empty()) {
        const auto end = text.find(kLineEnd);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + kLineEnd.size());
    }
    return lines;
}

// Empty unless some Expert seat uses the solver; otherwise it lists the search of each seat. The
// leading comma lets StartGame append it as it is. The searches must be at least as many as the
// computers.
std::string SearchesJson(const SeatKinds& computers, const SeatSearches& searches) {
    bool solves = false;
    for (std::size_t s = 0; s < computers.size(); ++s)
        solves |= computers[s] == ComputerKind::Expert && searches[s] == CardSearch::Solver;
    if (!solves) return {};
    return ",\"expert_search\":" +
           Array(searches, [](CardSearch search) { return Quoted(SearchName(search)); });
}

}  // namespace

template <typename Build>
void JsonGameLog::Emit(Build build) {
    if (out_ == nullptr) return;
    const std::string line = build();
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
}

JsonGameLog::JsonGameLog(const GameState& state, std::FILE* out, int maxHands)
    : state_(state), out_(out), maxHands_(maxHands) {}

void JsonGameLog::StartGame(int game, std::uint64_t seed, const SeatKinds& computers,
                            const SeatSearches& searches) {
    hands_ = 0;
    result_ = GameResult::GoesOn;
    stopped_ = false;
    Emit([&] {
        return "{\"event\":\"game\",\"game\":" + Number(game) +
               ",\"seed\":" + std::to_string(seed) + ",\"rules\":" + Rules(state_.Rules) +
               ",\"computers\":" +
               Array(computers, [](ComputerKind kind) { return Quoted(KindName(kind)); }) +
               SearchesJson(computers, searches) + "}";
    });
}

void JsonGameLog::Dealt() {
    // Tested before counting: with a limit of 2, the third deal sets the flag, writes nothing and
    // leaves the count at 2. Ending the game is up to whoever reads the flag.
    if (hands_ == maxHands_) {
        stopped_ = true;
        return;
    }
    ++hands_;
    Emit([&] {
        return "{\"event\":\"deal\",\"hand\":" + Number(hands_) +
               ",\"starter\":" + Number(state_.HandStarter) + ",\"hands\":" + HandsJson(state_) +
               "}";
    });
}

void JsonGameLog::BidRecorded(int seat, std::string_view bid) {
    Emit([&] {
        return "{\"event\":\"bid\",\"seat\":" + Number(seat) + ",\"bid\":" + Quoted(bid) + "}";
    });
}

void JsonGameLog::Passed(int seat, std::span<const Card> cards) {
    Emit([&] {
        return "{\"event\":\"pass\",\"seat\":" + Number(seat) +
               ",\"cards\":" + Array(cards, Number) + "}";
    });
}

void JsonGameLog::Exchanged() {
    Emit([&] { return "{\"event\":\"exchange\",\"hands\":" + HandsJson(state_) + "}"; });
}

void JsonGameLog::CardPlayed(int seat, Card card) {
    Emit([&] {
        return "{\"event\":\"play\",\"seat\":" + Number(seat) + ",\"card\":" + Number(card) + "}";
    });
}

void JsonGameLog::TrickWon(int winner) {
    Emit([&] { return "{\"event\":\"trick\",\"winner\":" + Number(winner) + "}"; });
}

void JsonGameLog::HandScored(std::string_view lines) {
    // Points and tallies come from the state, not from the arguments, so the hand must already be
    // scored there.
    const std::span<const int> points(state_.HandPoints.data() + 1, kPlayerSeats);
    Emit([&] {
        return "{\"event\":\"score\",\"hand_points\":" + Array(points, Number) +
               ",\"scores\":" + SeatValues(state_, &SeatTally::Score) +
               ",\"bags\":" + SeatValues(state_, &SeatTally::Bags) +
               ",\"bag_penalty\":" + SeatValues(state_, &SeatTally::BagPenalty) +
               ",\"lines\":" + Array(Lines(lines), Quoted) + "}";
    });
}

void JsonGameLog::GameEnded(GameResult result) {
    // Kept outside Emit so that the result is known even when nothing is written.
    result_ = result;
    Emit([&] { return "{\"event\":\"end\",\"result\":" + Number(static_cast<int>(result)) + "}"; });
}

}  // namespace trumbello::sim
