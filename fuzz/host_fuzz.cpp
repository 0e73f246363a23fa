// Bytes from a host's clients reaching it in the middle of a game: the input
// is cut into reads on the three players' and the spectator's connections;
// each read goes through that connection's packet reassembly, every whole
// packet through the host's packet handling (a connection over its buffer
// cap departs, as the socket layer closes it), and the game goes on between
// reads. Nothing a client sends may crash the host or break the game's
// bookkeeping: every seat keeps 13 cards or fewer and the trick stays legal.

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/table.h"
#include "fuzz_input.h"
#include "fuzz_tables.h"
#include "net/host_connections.h"
#include "net/host_packets.h"
#include "wire/packet_stream.h"

namespace {

using namespace trumbello;

void CheckTable(const GameState& state) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        int held = 0;
        for (const Card card : state.Hands[seat]) held += card > 0 ? 1 : 0;
        if (held > kHandSize) std::abort();
    }
    if (state.CurrentSeat < 0 || state.CurrentSeat > kPlayerSeats) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    static const fuzzing::HostInGame kStart;
    fuzzing::HostInGame host = kStart;
    std::array<PacketStream, 4> streams;
    std::array<bool, 4> open{true, true, true, true};
    while (!input.Empty()) {
        const int index = input.Choice(4);
        const int connection = index + 2;
        const std::string_view bytes = input.Chunk();
        if (!open[index]) continue;
        if (!streams[index].Append(bytes)) {
            open[index] = false;
            HandleDeparture(host.table, connection);
        }
        while (const auto packet = streams[index].Next()) {
            HandleHostPacket(host.table, connection, *packet);
        }
        host.Settle();
        CheckTable(host.table.State);
    }
    return 0;
}
