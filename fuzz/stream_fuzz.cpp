// A connection's packet reassembly on reads of any size and content: it
// never holds more than its cap behind the last whole packet, and every text
// it hands on is a whole packet (starts with the marker, ends with "~^96").

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "wire/packet_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trumbello;
    fuzzing::FuzzInput input(data, size);
    PacketStream stream;
    while (!input.Empty()) {
        if (!stream.Append(input.Chunk())) return 0;
        while (const auto packet = stream.Next()) {
            if (!packet->starts_with("29841~1~") || !packet->ends_with("~^96")) std::abort();
        }
        if (stream.Buffered() > kMaxBufferedBytes) std::abort();
    }
    return 0;
}
