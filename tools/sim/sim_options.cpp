/*
 * Turns the command line into a set of options, or into a message about the first thing wrong with
 * it. The parser walks the arguments once, each step taking an option and, where it has one, the
 * value behind it, and stops when an error is set. The readers return some value even after a
 * failure; Run then drops the options as a whole.
 */
#include "sim_options.h"

#include <charconv>

#include "engine/house_rule_fields.h"
#include "engine/user_text.h"

namespace trumbello::sim {
namespace {

// Accepts the text only if the number fills it completely and fits the type: "12x", " 5", "+5" and
// an empty text all give nullopt, as does "-1" for an unsigned type.
template <typename Number>
std::optional<Number> ReadNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Policy> ReadPolicy(const std::string& text) {
    if (text == "computer") return Policy::Computer;
    if (text == "random") return Policy::Random;
    return std::nullopt;
}

// Good for one Run, since the position and the error are not reset. The arguments are held by
// reference and must outlive the parser.
class Parser {
  public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    ParsedOptions Run() {
        SimOptions options;
        while (next_ < arguments_.size() && error_.empty()) Take(options);
        if (!error_.empty()) return {std::nullopt, error_};
        // Applied after the loop, so that it sees the combined effect of the --rule options and
        // not a half-built set.
        options.Rules = ForcePartnerRules(options.Rules);
        return {options, {}};
    }

  private:
    void Take(SimOptions& options) {
        const std::string option = arguments_[next_++];
        if (option == "--random-rules") {
            options.RandomRules = true;
        } else if (option == "--quiet") {
            options.Quiet = true;
        } else if (option == "--games") {
            options.Games = Positive(option);
        } else if (option == "--max-hands") {
            options.MaxHands = Positive(option);
        } else if (option == "--seed") {
            options.Seed = ReadNumber<std::uint64_t>(Value(option));
            // The check on error_ keeps the message from Value when the argument is missing,
            // instead of replacing it with this one.
            if (!options.Seed && error_.empty()) error_ = "--seed wants an unsigned 64-bit number";
        } else if (option == "--rule") {
            const std::string rule = Value(option);
            // An empty text leaves error_ empty, and parsing goes on with the next argument.
            if (error_.empty()) error_ = EnglishText(ApplyHouseRule(rule, options.Rules));
        } else if (option == "--bid-policy" || option == "--play-policy") {
            const auto policy = ReadPolicy(Value(option));
            if (!policy && error_.empty()) error_ = option + " is computer or random";
            if (policy)
                (option == "--bid-policy" ? options.BidPolicy : options.PlayPolicy) = *policy;
        } else if (option == "--duplicate") {
            options.Duplicate = true;
        } else if (option == "--expert-playouts") {
            options.ExpertPlayouts = Positive(option);
        } else if (option == "--computer") {
            TakeComputer(Value(option), options);
        } else if (option == "--expert-search") {
            TakeSearch(Value(option), options);
        } else if (option == "--solver-tricks") {
            options.SolverTricks = UpTo13(option);
        } else if (option == "--solver-deals") {
            options.SolverDeals = Positive(option);
        } else if (option == "--play-loss") {
            options.PlayLossTricks = UpTo13(option);
        } else if (option == "--log") {
            options.LogPath = Value(option);
        } else {
            error_ = "unknown option '" + option + "'";
        }
    }

    // SEAT=KIND, seat 1..4 and kind "classic" or "expert".
    void TakeComputer(const std::string& text, SimOptions& options) {
        if (!error_.empty()) return;
        const auto equals = text.find('=');
        // Without an equals sign substr takes the whole text, but kind is then empty and the check
        // below refuses it.
        const auto seat = ReadNumber<int>(text.substr(0, equals));
        const auto kind =
            equals == std::string::npos ? std::nullopt : KindNamed(text.substr(equals + 1));
        if (!seat || *seat < 1 || *seat > 4 || !kind) {
            error_ = "--computer wants SEAT=classic or SEAT=expert with SEAT 1..4";
            return;
        }
        options.Computers[static_cast<std::size_t>(*seat - 1)] = *kind;
    }

    // rollout or solver for every seat, or SEAT=rollout|solver for one.
    void TakeSearch(const std::string& text, SimOptions& options) {
        if (!error_.empty()) return;
        const auto equals = text.find('=');
        // Seat 0 marks a search meant for all seats: "solver" sets all four, "2=solver" only index
        // 1. A typed "0=solver" is refused below, so that mark cannot come from the user.
        const auto seat = equals == std::string::npos ? std::optional<int>(0)
                                                      : ReadNumber<int>(text.substr(0, equals));
        const auto search =
            SearchNamed(equals == std::string::npos ? text : text.substr(equals + 1));
        if (!seat || *seat < 0 || *seat > 4 || (equals != std::string::npos && *seat == 0) ||
            !search) {
            error_ = "--expert-search wants rollout, solver or SEAT=rollout|solver with SEAT 1..4";
            return;
        }
        // Options apply in the order given: "solver" followed by "2=rollout" leaves seat 2 on
        // rollouts, while the reverse order puts all four on the solver.
        for (int s = 1; s <= 4; ++s) {
            if (*seat == 0 || *seat == s)
                options.ExpertSearch[static_cast<std::size_t>(s - 1)] = *search;
        }
    }

    int UpTo13(const std::string& option) {
        const int value = Positive(option);
        // Positive has already refused numbers below 1, so only the upper end is checked here.
        if (value > 13 && error_.empty()) error_ = option + " wants a number of tricks 1..13";
        return value;
    }

    std::string Value(const std::string& option) {
        // The next argument is taken as it stands, even if it begins with dashes.
        if (next_ < arguments_.size()) return arguments_[next_++];
        error_ = option + " wants a value";
        return {};
    }

    int Positive(const std::string& option) {
        const auto value = ReadNumber<int>(Value(option));
        if ((!value || *value < 1) && error_.empty())
            error_ = option + " wants a whole number above 0";
        // Text that is no number yields 1, while a number below 1 is returned unchanged; in both
        // cases error_ is set and Run discards the result.
        return value.value_or(1);
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    std::string error_;
};

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    return Parser(arguments).Run();
}

}  // namespace trumbello::sim
