// Costs that matter for play: one computer decision, one dealt hand, and
// whole games through the game driver with no log, played by four computer
// players or by random legal bids and cards. Games count their hands as items,
// so items_per_second is hands per second.

#include <benchmark/benchmark.h>

#include "ai/computer_bid.h"
#include "ai/spades_computer.h"
#include "engine/dealing.h"
#include "engine/table.h"
#include "self_play.h"

namespace trumbello {
namespace {

class NoPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return false; }
};

// A freshly dealt table, seat 3 to act in the first trick after seat 1's lead.
struct DealtTable {
    explicit DealtTable(std::uint64_t seed) : rng(seed) {
        table.State.Hosting = true;
        DealHand(table);
        const std::string three = "3";
        for (int seat = 1; seat <= 4; ++seat) table.State.Tally[seat].Bid = three;
        table.State.Stage = HandStage::Tricks(0);
        table.State.TrickLeader = 1;
        table.State.TrickCards[1] = table.State.Hands[1][0];
        table.State.CurrentSeat = 3;
    }

    TableView view;
    DiscardingSink sink;
    NoPrompts prompts;
    Random rng;
    SpadesComputer computer;
    Table table{view, sink, prompts, rng, computer};
};

void ComputerCardDecision(benchmark::State& run) {
    DealtTable dealt(5);
    GameState& state = dealt.table.State;
    const HandArray hand = state.Hands[3];
    const auto trick = state.TrickCards;
    const auto leads = state.LeadCounts;
    for (auto _ : run) {
        dealt.computer.PlayCard(dealt.table);
        benchmark::DoNotOptimize(state.TrickCards[3]);
        state.Hands[3] = hand;
        state.TrickCards = trick;
        state.LeadCounts = leads;
        state.CurrentSeat = 3;
    }
}
BENCHMARK(ComputerCardDecision);

void ComputerBidding(benchmark::State& run) {
    DealtTable dealt(5);
    dealt.table.State.Tally[3].Bid.clear();
    dealt.table.State.Stage = HandStage::Bidding();
    for (auto _ : run) benchmark::DoNotOptimize(ComputerBid(dealt.table.State));
}
BENCHMARK(ComputerBidding);

void OneDealtHand(benchmark::State& run) {
    DealtTable dealt(5);
    for (auto _ : run) {
        DealHand(dealt.table);
        benchmark::DoNotOptimize(dealt.table.State.Hands);
    }
}
BENCHMARK(OneDealtHand);

void PlayGames(benchmark::State& run, sim::Policy policy) {
    sim::SimOptions options;
    options.Seed = 1;
    options.BidPolicy = options.PlayPolicy = policy;
    options.Rules.PlayWithPartners = static_cast<int>(run.range(0));
    options.Rules = ForcePartnerRules(options.Rules);
    sim::SelfPlay play(options, nullptr);
    std::int64_t hands = 0;
    int game = 0;
    for (auto _ : run) hands += play.PlayGame(++game).Hands;
    run.SetItemsProcessed(hands);
    run.counters["hands_per_game"] =
        benchmark::Counter(static_cast<double>(hands) / static_cast<double>(game));
}

void ComputerSelfPlay(benchmark::State& run) {
    PlayGames(run, sim::Policy::Computer);
}
BENCHMARK(ComputerSelfPlay)->ArgName("partners")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Random bids and cards among those the rules accept, as `--play-policy random
// --bid-policy random` plays them.
void RandomLegalPlay(benchmark::State& run) {
    PlayGames(run, sim::Policy::Random);
}
BENCHMARK(RandomLegalPlay)->ArgName("partners")->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trumbello
