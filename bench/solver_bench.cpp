// Speed of the double-dummy solver against bridge's reference solver (DDS):
// both on the same random full deals (13 cards a seat, no jokers, spades
// broken, so that the games are the same), one leader, one thread each. Each
// deal's time is taken alone; the counters give the median, the 99th
// percentile and the slowest of each, in milliseconds, and our time over
// DDS's for each. A deal on which the two counts differ stops the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "ai/solver/solver.h"
#include "solver_support/dds_reference.h"
#include "solver_support/random_positions.h"

namespace {

using namespace trumbello::solver;
using Clock = std::chrono::steady_clock;

double Quantile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

template <typename Solve>
double Milliseconds(const Solve& solve, int& tricks) {
    const auto start = Clock::now();
    tricks = solve();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void SolverAgainstDds(benchmark::State& bench) {
    const auto deals = static_cast<int>(bench.range(0));
    std::mt19937_64 random(28);
    std::vector<SearchState> positions;
    for (int i = 0; i < deals; ++i)
        positions.push_back(RandomPosition(random, {13, 0, false, true}));
    Solver solver;
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : bench) {
        for (const SearchState& state : positions) {
            int ourTricks = 0;
            int ddsTricks = 0;
            ours.push_back(Milliseconds(
                [&] { return solver.SideTricks(state, state.ToPlay, true); }, ourTricks));
            theirs.push_back(Milliseconds([&] { return DdsSideTricks(state); }, ddsTricks));
            if (ourTricks != ddsTricks) {
                bench.SkipWithError("the solver and DDS disagree on a deal");
                return;
            }
        }
    }
    const auto report = [&](const std::string& name, double fraction) {
        const double our = Quantile(ours, fraction);
        const double their = Quantile(theirs, fraction);
        bench.counters["ours_" + name + "_ms"] = our;
        bench.counters["dds_" + name + "_ms"] = their;
        bench.counters["ratio_" + name] = our / their;
    };
    report("median", 0.5);
    report("p99", 0.99);
    report("max", 1.0);
}
BENCHMARK(SolverAgainstDds)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
