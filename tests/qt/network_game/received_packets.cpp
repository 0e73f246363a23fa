/*
 * The shared search through a list of received packets, used by clients and relays alike: it
 * looks, lets the event loop run so the list can grow, and looks again.
 */
#include "received_packets.h"

#include <QTest>

namespace trumbello::testing_support {

std::optional<std::size_t> WaitForPacket(const std::vector<GamePacket>& received,
                                         const PacketMatch& matches, std::size_t from,
                                         int milliseconds) {
    // Kept across rounds so that no packet is shown to `matches` twice; a match that counts tricks
    // would otherwise count one again.
    std::size_t next = from;
    for (int waited = 0;; waited += kWaitStepMilliseconds) {
        for (; next < received.size(); ++next) {
            if (matches(received[next])) return next;
        }
        // Checked after looking, so a wait of 0 still searches once. A wait of 50 looks at 0, 20,
        // 40 and 60 ms before giving up.
        if (waited >= milliseconds) return std::nullopt;
        QTest::qWait(kWaitStepMilliseconds);
    }
}

PacketMatch IsChatLine(const std::string& line) {
    return [line](const GamePacket& packet) {
        return packet.Command == "PCHAT" && packet.Text == line;
    };
}

std::string CommandList(const std::vector<GamePacket>& received) {
    std::string commands;
    for (const GamePacket& packet : received) commands += packet.Command + " ";
    return commands;
}

}  // namespace trumbello::testing_support
