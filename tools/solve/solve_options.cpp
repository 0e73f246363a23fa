/*
 * Reads the options shared by the command line and the input lines. ApplyOptions walks the words,
 * hands those starting with "--" to ApplyOne and keeps the others for the caller. Options are
 * written as they are met, so a later one overrides an earlier one, and after a problem the ones
 * already applied stay set.
 */
#include "solve_options.h"

#include <optional>

#include "card_text.h"

namespace trumbello::solve {
namespace {

// Exactly one character from 1 to 4, so "", "5" and "01" are refused. The result stays 1-based.
std::optional<int> ParseSeat(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') return std::nullopt;
    return text[0] - '0';
}

std::string ParseTrick(std::string_view text, std::vector<int>& trick) {
    // A line's --trick replaces the trick from the command line instead of adding to it.
    trick.clear();
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without another comma the length is huge and substr stops at the end of the text. In
        // "SA,HT" the words start at 0 and 3; an empty word, as after a trailing comma, is refused
        // as no card.
        const std::string_view word = text.substr(start, comma - start);
        const std::optional<int> bit = ParseCard(word);
        if (!bit) return "--trick: '" + std::string(word) + "' is not a card";
        trick.push_back(*bit);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (trick.size() > 3) return "--trick: a trick in progress holds at most three cards";
    return "";
}

// The option at words[at] with its value, if it takes one; `at` moves past both.
std::string ApplyOne(const std::vector<std::string_view>& words, std::size_t& at,
                     SolveOptions& options) {
    const std::string_view name = words[at];
    if (name == "--broken")
        options.Broken = true;
    else if (name == "--no-partners")
        options.Partners = false;
    else if (name == "--cards")
        options.Cards = true;
    else if (name == "--bench")
        options.Bench = true;
    else if (name == "--leader" || name == "--nil" || name == "--trick") {
        // Leaves `at` on the value; the loop in ApplyOptions steps past it. Whatever comes next is
        // the value, so "--leader --nil" complains that '--nil' is not a seat.
        if (++at == words.size()) return std::string(name) + " needs a value";
        const std::string_view value = words[at];
        if (name == "--trick") return ParseTrick(value, options.Trick);
        const std::optional<int> seat = ParseSeat(value);
        if (!seat) return std::string(name) + ": '" + std::string(value) + "' is not a seat 1..4";
        (name == "--leader" ? options.Leader : options.NilSeat) = *seat;
    } else {
        return "unknown option '" + std::string(name) + "'";
    }
    return "";
}

}  // namespace

std::string ApplyOptions(const std::vector<std::string_view>& words, SolveOptions& options,
                         std::vector<std::string_view>& rest) {
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (!words[at].starts_with("--")) {
            // A word with a single dash lands here too, and is later read as a file name or a
            // hand.
            rest.push_back(words[at]);
            continue;
        }
        std::string problem = ApplyOne(words, at, options);
        if (!problem.empty()) return problem;
    }
    return "";
}

}  // namespace trumbello::solve
