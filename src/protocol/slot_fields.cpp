/*
 * Builds packets and reads their slots back as text or as range-checked numbers, which travel as
 * decimal text.
 */
#include "protocol/slot_fields.h"

#include <charconv>

namespace trumbello::protocol {

GamePacket PacketOf(std::string_view command, std::string text) {
    GamePacket packet;
    packet.Command = std::string(command);
    packet.Text = std::move(text);
    return packet;
}

void PutSlot(GamePacket& packet, int slot, std::string text) {
    packet.Params.at(static_cast<std::size_t>(slot)) = std::move(text);
}

void PutSlot(GamePacket& packet, int slot, int number) {
    PutSlot(packet, slot, std::to_string(number));
}

// The reference points into the packet, so it must not outlive it.
const std::string& SlotText(const GamePacket& packet, int slot) {
    return packet.Params.at(static_cast<std::size_t>(slot));
}

std::optional<int> NumberIn(std::string_view text, int low, int high) {
    int value = 0;
    if (!text.empty()) {
        // from_chars accepts no leading space or plus sign and reports overflow as an error. The
        // end check refuses trailing text: "12x" is no number, although 12 was read.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    }
    // An empty text arrives here as 0 and must still fit the range, so a low of 1 refuses it.
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int> WholeNumberIn(std::string_view text, int low, int high) {
    if (text.empty()) return std::nullopt;
    return NumberIn(text, low, high);
}

std::optional<int> SlotNumber(const GamePacket& packet, int slot, int low, int high) {
    return NumberIn(SlotText(packet, slot), low, high);
}

bool SlotsEmpty(const GamePacket& packet, int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
        if (!SlotText(packet, slot).empty()) return false;
    }
    return true;
}

}  // namespace trumbello::protocol
