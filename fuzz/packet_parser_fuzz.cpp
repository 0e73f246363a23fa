// The table's packet parser on any text: it parses or refuses without harm,
// and whatever it parses, written out again, is a packet it reads back with
// the same sender.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wire/packet_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trumbello;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GamePacket packet;
    if (!ParsePacket(text, packet).Ok) return 0;
    GamePacket again;
    if (!ParsePacket(SerializePacket(packet), again).Ok) std::abort();
    if (again.SenderSeat != packet.SenderSeat || again.SenderConnection != packet.SenderConnection)
        std::abort();
    return 0;
}
