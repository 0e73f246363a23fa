// Bytes from a host reaching a seated client: cut into reads, reassembled,
// and every whole packet handled as the client's mirror of the game handles
// it, with the client's own decisions made by the computer between reads as
// auto-play makes them. Nothing a host sends may crash the client.

#include <cstdint>

#include "ai/auto_play.h"
#include "fuzz_input.h"
#include "fuzz_tables.h"
#include "net/client_packets.h"
#include "wire/packet_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trumbello;
    fuzzing::FuzzInput input(data, size);
    static const fuzzing::SeatedClient kStart;
    fuzzing::SeatedClient client = kStart;
    PacketStream stream;
    while (!input.Empty()) {
        if (!stream.Append(input.Chunk())) return 0;
        while (const auto packet = stream.Next()) {
            HandleClientPacket(client.table, *packet);
            AutoPlayLocalSeat(client.table);
        }
    }
    return 0;
}
