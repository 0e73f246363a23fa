// trumbello-sim: plays whole games headlessly, every seat played by the
// computer players, and writes every decision to a JSON Lines log.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "self_play.h"
#include "sim_options.h"

namespace {

using trumbello::sim::SelfPlay;
using trumbello::sim::SimOptions;

// Closes the log when its owner goes away but leaves stdout open, because with "-" the log only
// borrows that stream. unique_ptr skips the deleter for a null pointer, so a run without a log has
// nothing to close.
struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != stdout) std::fclose(file);
    }
};
using LogFile = std::unique_ptr<std::FILE, FileCloser>;

LogFile OpenLog(const std::string& path) {
    // Null here means that no log was asked for. A failed fopen below gives null as well, so main
    // looks at the path to tell the two apart.
    if (path.empty()) return LogFile(nullptr);
    if (path == "-") return LogFile(stdout);
    // Binary mode keeps each newline a single byte on Windows too. A file that already exists is
    // emptied first.
    return LogFile(std::fopen(path.c_str(), "wb"));
}

// Totals over the whole run, added to after each game. Both arrays are indexed by the number
// itself, so topSeats has five slots for seats 1..4 and leaves slot 0 unused.
struct Tally {
    int games = 0;
    long hands = 0;
    std::array<int, 5> results{};   // by result 0..4
    std::array<int, 5> topSeats{};  // individual games by the seat with the top score
};

// Takes its own copy because nth_element reorders the values. With an even count it gives the
// upper of the two middle values: for 1, 2, 3, 4 the index is 4 / 2 = 2, so the result is 3.
template <typename Number>
Number Median(std::vector<Number> values) {
    if (values.empty()) return Number{};
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Mean(const std::vector<double>& values) {
    double total = 0;
    for (const double value : values) total += value;
    return values.empty() ? 0.0 : total / static_cast<double>(values.size());
}

// The card decisions with a choice of the Experts that search by rollouts
// and of those that solve: how many, and the median processor time and
// playouts (cards solved, for the solving one) of one.
void PrintExpertSummary(std::FILE* out, const trumbello::sim::PolicyComputer& computers) {
    using trumbello::CardSearch;
    const auto& rollout = computers.ExpertDecisions(CardSearch::Rollout);
    // Without a timed decision the line is left out, so a run of classic seats prints neither this
    // nor the solver's line.
    if (!rollout.Milliseconds.empty())
        std::fprintf(out, "expert card decisions %zu median cpu ms %.2f median playouts %d\n",
                     rollout.Milliseconds.size(), Median(rollout.Milliseconds),
                     Median(rollout.Playouts));
    const auto& solver = computers.ExpertDecisions(CardSearch::Solver);
    if (!solver.Milliseconds.empty())
        std::fprintf(out,
                     "solver expert card decisions %zu median cpu ms %.2f mean cpu ms %.2f "
                     "median playouts %d\n",
                     solver.Milliseconds.size(), Median(solver.Milliseconds),
                     Mean(solver.Milliseconds), Median(solver.Playouts));
}

// The tricks each computer player lost against best play, per seat and hand.
void PrintPlayLoss(std::FILE* out, const SimOptions& options, const SelfPlay& play, long hands) {
    using trumbello::sim::kPlayerNames;
    // Seats per kind, indexed by Player. Two classic and two rollout Expert seats give 2, 2, 0,
    // and over 10 hands each of those kinds has 20 seat-hands to divide its lost tricks by.
    std::array<int, 3> seats{};
    for (int seat = 1; seat <= 4; ++seat)
        ++seats[static_cast<std::size_t>(play.Computers().PlayerOf(seat))];
    std::fprintf(out, "play loss, last %d tricks:", options.PlayLossTricks);
    const auto& loss = play.Computers().Loss();
    for (std::size_t p = 0; p < seats.size(); ++p) {
        if (seats[p] == 0) continue;
        const double seatHands = static_cast<double>(hands) * seats[p];
        std::fprintf(out, " %s %.3f tricks/hand (%ld cards, %ld lost, %.0f seat-hands)",
                     kPlayerNames[p],
                     seatHands > 0 ? static_cast<double>(loss.Lost()[p]) / seatHands : 0.0,
                     loss.Cards()[p], loss.Lost()[p], seatHands);
    }
    std::fprintf(out, "\n");
}

void PrintSummary(const SimOptions& options, const Tally& tally, double seconds) {
    const double rate = seconds > 0 ? static_cast<double>(tally.hands) / seconds : 0.0;
    // When the log itself goes to standard output, the summary moves to stderr so that the JSON
    // Lines stay free of other text.
    std::fprintf(options.LogPath == "-" ? stderr : stdout,
                 "games %d hands %ld hands/s %.0f won: blue %d red %d tie %d | "
                 "no partners, top score: blue %d red %d purple %d green %d | stopped %d\n",
                 tally.games, tally.hands, rate, tally.results[1], tally.results[2],
                 tally.results[3], tally.topSeats[1], tally.topSeats[2], tally.topSeats[3],
                 tally.topSeats[4], tally.results[0]);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = trumbello::sim::ParseOptions(arguments);
    if (!parsed.Options) {
        std::fprintf(stderr, "trumbello-sim: %s\n%s", parsed.Error.c_str(), trumbello::sim::kUsage);
        return 2;
    }
    // SelfPlay keeps a reference to these options, so parsed has to live as long as play does.
    const SimOptions& options = *parsed.Options;
    // Declared before play, and therefore destroyed after it: play is given only the raw pointer.
    const LogFile log = OpenLog(options.LogPath);
    if (!options.LogPath.empty() && !log) {
        std::fprintf(stderr, "trumbello-sim: cannot write the log '%s'\n", options.LogPath.c_str());
        return 1;
    }

    SelfPlay play(options, log.get());
    // A seed that was not chosen by the user is reported, even with --quiet, so that it can be
    // given to --seed in a later run.
    if (!options.Seed)
        std::fprintf(stderr, "seed %llu\n", static_cast<unsigned long long>(play.Seed()));
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    // With --games 3 --duplicate six games are played: 1, 3 and 5 deal afresh, and 2, 4 and 6 each
    // replay the game just before.
    const int rounds = options.Duplicate ? 2 : 1;
    for (int game = 1; game <= options.Games * rounds; ++game) {
        const auto result = play.PlayGame(game, options.Duplicate && game % 2 == 0);
        ++tally.games;
        tally.hands += result.Hands;
        // The enum's numeric value is the index, and PrintSummary reads the slots by fixed
        // numbers, so the two must change together.
        ++tally.results[static_cast<std::size_t>(result.Result)];
        if (result.Result == trumbello::GameResult::IndividualOver)
            ++tally.topSeats[static_cast<std::size_t>(result.TopSeat)];
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!options.Quiet) {
        PrintSummary(options, tally, elapsed.count());
        std::FILE* out = options.LogPath == "-" ? stderr : stdout;
        PrintExpertSummary(out, play.Computers());
        if (options.PlayLossTricks > 0) PrintPlayLoss(out, options, play, tally.hands);
    }
    return 0;
}
