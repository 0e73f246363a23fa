// Speed of the Expert player's search state: whole hands played out from a
// fresh deal, by random legal cards and by the rollout policy.

#include <benchmark/benchmark.h>

#include <array>

#include "ai/expert/rollout_policy.h"
#include "ai/expert/search_state.h"

namespace {

using namespace trumbello::expert;

SearchState Deal(FastRandom& random) {
    std::array<int, 52> deck{};
    int n = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank)
            deck[static_cast<std::size_t>(n++)] = 16 * suit + rank;
    }
    for (int i = 51; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)],
                  deck[static_cast<std::size_t>(random.Below(i + 1))]);
    SearchState state;
    for (int i = 0; i < 52; ++i)
        state.Hands[static_cast<std::size_t>(i % 4)] |= BitSet(deck[static_cast<std::size_t>(i)]);
    return state;
}

template <typename PlayOutHand>
void RunHands(benchmark::State& bench, PlayOutHand playOut) {
    FastRandom random(1);
    const SearchState start = Deal(random);
    int tricks = 0;
    for (auto _ : bench) {
        SearchState state = start;
        playOut(state, random);
        tricks += state.Tricks[0];
    }
    benchmark::DoNotOptimize(tricks);
    bench.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void RandomPlayoutHands(benchmark::State& bench) {
    RunHands(bench, [](SearchState& state, FastRandom& random) { PlayOutAtRandom(state, random); });
}
BENCHMARK(RandomPlayoutHands);

void RolloutPolicyHands(benchmark::State& bench) {
    RunHands(bench,
             [](SearchState& state, FastRandom& random) { PlayOut(state, TableShape{}, random); });
}
BENCHMARK(RolloutPolicyHands);

}  // namespace
