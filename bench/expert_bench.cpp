// Speed of the Expert player: whole hands played out on its search state
// from a fresh deal, by random legal cards and by the rollout policy, one
// card decision of 10,000 playouts early in a hand, and card decisions by
// rollouts and by solving sampled deals at each number of tricks left (where
// the solving Expert's switch from one to the other is chosen).

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include <vector>

#include "ai/expert/card_search.h"
#include "ai/expert/expert_player.h"
#include "ai/expert/rollout_policy.h"
#include "ai/expert/search_state.h"
#include "ai/expert/solved_card_search.h"
#include "engine/game_state.h"

namespace {

using namespace trumbello::expert;

// Card codes are 16 * suit + rank, so suit 2, rank 5 is 37, and the codes run from 1 to 61 with
// gaps between suits. Dealing by i % 4 gives each hand 13 cards.
SearchState Deal(FastRandom& random) {
    std::array<int, 52> deck{};
    int n = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank)
            deck[static_cast<std::size_t>(n++)] = 16 * suit + rank;
    }
    // Fisher-Yates from the top: slot i swaps with a slot from 0 to i, itself included, which
    // keeps every order equally likely.
    for (int i = 51; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)],
                  deck[static_cast<std::size_t>(random.Below(i + 1))]);
    SearchState state;
    for (int i = 0; i < 52; ++i)
        state.Hands[static_cast<std::size_t>(i % 4)] |= BitSet(deck[static_cast<std::size_t>(i)]);
    return state;
}

// Each iteration plays a copy of the same deal, because playing out changes the state, while the
// generator runs on from one hand to the next. The trick sum gives the results a use, so the
// compiler can't drop the work.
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

// Seat 3 answers seat 1's lead to the first trick, every seat having bid 3.
trumbello::GameState FirstTrick() {
    trumbello::GameState state;
    const std::string three = "3";
    FastRandom random(7);
    const SearchState deal = Deal(random);
    for (int seat = 1; seat <= 4; ++seat) {
        std::size_t slot = 0;
        for (CardSet cards = deal.Hands[static_cast<std::size_t>(seat - 1)]; cards != 0;
             cards &= cards - 1)
            state.Hands[seat][slot++] = CardOf(LowestBit(cards));
        state.Tally[seat].Bid = three;
    }
    state.Stage = trumbello::HandStage::Tricks(0);
    state.TrickLeader = 1;
    state.TrickCards.fill(trumbello::kGoneCard);
    state.TrickCards[1] = state.Hands[1][0];
    state.Hands[1][0] = trumbello::kGoneCard;
    state.CurrentSeat = 3;
    return state;
}

// Every iteration decides the same unchanged position. Playouts are summed from what the player
// reports, so the first counter is the average per decision.
void CardDecision(benchmark::State& bench) {
    const trumbello::GameState state = FirstTrick();
    ExpertPlayer expert({.Playouts = 10000});
    long playouts = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(expert.ChooseCard(state, 3));
        playouts += expert.LastPlayouts();
    }
    bench.counters["playouts"] =
        benchmark::Counter(static_cast<double>(playouts) / static_cast<double>(bench.iterations()));
    bench.counters["playouts/s"] =
        benchmark::Counter(static_cast<double>(playouts), benchmark::Counter::kIsRate);
}
BENCHMARK(CardDecision)->Unit(benchmark::kMillisecond);

// What the seat to play knows after the rollout policy played random deals
// down to `tricksLeft` tricks: its own cards and the others' counts.
std::vector<DealKnowledge> LatePositions(int tricksLeft) {
    std::vector<DealKnowledge> positions;
    FastRandom random(11);
    for (int n = 0; n < 32; ++n) {
        SearchState state = Deal(random);
        state.SpadesBroken = true;
        const int cards = 4 * (13 - tricksLeft) + n % 4;  // into the trick for some
        for (int played = 0; played < cards; ++played)
            state.Play(RolloutCard(state, TableShape{}, random));
        DealKnowledge knowledge;
        knowledge.Me = state.ToPlay;
        knowledge.Public = state;
        for (int seat = 0; seat < 4; ++seat) {
            const auto s = static_cast<std::size_t>(seat);
            knowledge.Counts[s] = Count(state.Hands[s]);
            if (seat == state.ToPlay) continue;
            knowledge.Unseen |= state.Hands[s];
            knowledge.Public.Hands[s] = 0;
        }
        positions.push_back(knowledge);
    }
    return positions;
}

template <typename Decide>
void RunLateDecisions(benchmark::State& bench, Decide decide) {
    const auto positions = LatePositions(static_cast<int>(bench.range(0)));
    const HandValue value(trumbello::HouseRules{}, {"3", "3", "3", "3"});
    std::size_t next = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(decide(positions[next], value));
        next = (next + 1) % positions.size();
    }
}

void RolloutDecisionByTricksLeft(benchmark::State& bench) {
    RunLateDecisions(bench, [](const DealKnowledge& knowledge, const HandValue& value) {
        return SearchCard(knowledge, value, TableShape{}, 10000, 5).Bit;
    });
}
BENCHMARK(RolloutDecisionByTricksLeft)->DenseRange(3, 10)->Unit(benchmark::kMillisecond);

// 60 deals solved for each decision.
void SolvedDecisionByTricksLeft(benchmark::State& bench) {
    trumbello::solver::Solver solver(14);
    const SeatBids bids{"3", "3", "3", "3"};
    RunLateDecisions(bench, [&](const DealKnowledge& knowledge, const HandValue& value) {
        return SolveCard(knowledge, bids, value, TableShape{}, 60, 5, solver).Bit;
    });
}
BENCHMARK(SolvedDecisionByTricksLeft)->DenseRange(3, 10)->Unit(benchmark::kMillisecond);

}  // namespace
