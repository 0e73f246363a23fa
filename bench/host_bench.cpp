// The host's handling of what its clients send: one played card checked,
// recorded and sent on to a full table; reassembling packets from a socket's
// reads; and what each connection costs in memory.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_table_parts.h"
#include "engine/table.h"
#include "net/host_packets.h"
#include "wire/game_packet.h"
#include "wire/packet_codec.h"
#include "wire/packet_stream.h"

namespace {

// Heap bytes in use, as the C library counts them.
long long HeapInUse() {
    return static_cast<long long>(mallinfo2().uordblks);
}

}  // namespace

namespace trumbello {
namespace {

using bench::NoComputer;
using bench::NoPrompts;

// Counts what the host sends, as a socket layer that drops it would.
class CountingSink : public PacketSink {
  public:
    void SendToConnection(int, std::string_view text) override {
        ++packets;
        bytes += text.size();
    }
    long long packets = 0;
    long long bytes = 0;
};

// Seats 2..20 are people on connections 2..20; seat 2 is asked for a card
// in a trick that seat 1 led.
struct FullHost {
    FullHost() {
        GameState& state = table.State;
        state.Hosting = true;
        state.GameStarted = true;
        state.RunState = RunState::Running;
        state.Seats[1].Kind = SeatKind::Human;
        state.Seats[1].Name = "host";
        for (int seat = 2; seat <= kMaxSeats; ++seat) {
            SeatInfo& info = state.Seats[seat];
            info.Kind = SeatKind::Human;
            info.Name = "player" + std::to_string(seat);
            info.Connection = seat;
        }
        hand = {5, 20, 45, 31, 7, 8, 9, 10, 11, 12, 13, 33, 34};
        GamePacket move;
        ResetPacket(move, 2, 2);
        move.Command = "MYMOVE";
        move.Text = "45";
        wire = SerializePacket(move);
    }

    void AskSeatTwo() {
        GameState& state = table.State;
        state.Stage = HandStage::Tricks(0);
        state.TrickLeader = 1;
        state.TrickCards = {-1, 41, -1, 46, -1};
        state.Hands[2] = hand;
        state.CurrentSeat = 2;
        state.TurnDone = false;
    }

    TableView view;
    CountingSink sink;
    NoPrompts prompts;
    Random rng{1};
    NoComputer computer;
    Table table{view, sink, prompts, rng, computer};
    HandArray hand{};
    std::string wire;
};

void BM_MoveInMoveOutToNineteen(benchmark::State& bench) {
    FullHost host;
    for (auto _ : bench) {
        host.AskSeatTwo();
        HandleHostPacket(host.table, 2, host.wire);
        benchmark::DoNotOptimize(host.table.State.TurnDone);
    }
    if (host.table.State.TrickCards[2] != 45) bench.SkipWithError("the card was not played");
    bench.counters["packets_out"] = benchmark::Counter(static_cast<double>(host.sink.packets) /
                                                       static_cast<double>(bench.iterations()));
}
BENCHMARK(BM_MoveInMoveOutToNineteen);

// A client's packets as they come from a socket: cut at uneven places.
void BM_StreamReassembly(benchmark::State& bench) {
    std::string traffic;
    const std::string packets[] = {"29841~1~~MYMOVE~45~2~2~^96",
                                   "29841~1~~PCHAT~<player2>well played, partner~2~2~^96",
                                   "29841~1~~MYPASS~~~5~20~~~~~~~~~~~~~~2~2~^96"};
    while (traffic.size() < 64 * 1024) {
        for (const std::string& packet : packets) traffic += packet;
    }
    std::vector<std::string> reads;
    for (std::size_t at = 0, size = 37; at < traffic.size();
         at += size, size = size * 7 % 101 + 1) {
        reads.push_back(traffic.substr(at, size));
    }
    for (auto _ : bench) {
        PacketStream stream;
        std::size_t count = 0;
        for (const std::string& read : reads) {
            stream.Append(read);
            while (auto packet = stream.Next()) count += packet->size();
        }
        benchmark::DoNotOptimize(count);
    }
    bench.SetBytesProcessed(static_cast<long long>(bench.iterations()) *
                            static_cast<long long>(traffic.size()));
}
BENCHMARK(BM_StreamReassembly);

// What one connection holds at the host: its PacketStream (object and buffer
// after a game's worth of traffic) and its seat record (with its texts).
void BM_MemoryPerConnection(benchmark::State& bench) {
    const std::string move = "29841~1~~MYMOVE~45~2~2~^96";
    const std::string chat = "29841~1~~PCHAT~<player2>" + std::string(150, 'x') + "~2~2~^96";
    double perConnection = 0;
    for (auto _ : bench) {
        const long long before = HeapInUse();
        auto streams = std::make_unique<std::array<PacketStream, kMaxSeats>>();
        for (PacketStream& stream : *streams) {
            for (int i = 0; i < 200; ++i) {
                stream.Append(move.substr(0, 11));
                stream.Append(move.substr(11) + chat.substr(0, 40));
                stream.Append(chat.substr(40));
                while (stream.Next()) {
                }
            }
        }
        auto seats = std::make_unique<std::array<SeatInfo, kMaxSeats>>();
        for (SeatInfo& seat : *seats) {
            seat.Name = seat.JoinName = "player12";
            seat.Address = "192.168.100.200";
            seat.Kind = SeatKind::Human;
        }
        perConnection = static_cast<double>(HeapInUse() - before) / kMaxSeats;
        benchmark::DoNotOptimize(streams->data());
        benchmark::DoNotOptimize(seats->data());
    }
    bench.counters["bytes_per_connection"] = perConnection;
    bench.counters["stream_object_bytes"] = sizeof(PacketStream);
    bench.counters["seat_record_bytes"] = sizeof(SeatInfo);
}
BENCHMARK(BM_MemoryPerConnection)->Iterations(20);

}  // namespace
}  // namespace trumbello
