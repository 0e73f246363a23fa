/*
 * Turns the score messages into slot packets and back. Each Encode starts from PacketOf with the
 * message's command and fills fixed slots; the matching Decode refuses a foreign command first,
 * then reads the same slots and returns nothing if a field is unfit. Both directions share the
 * slot constants, so a change to one moves the field for sender and receiver alike. A numeric slot
 * left empty reads as 0 and passes wherever 0 is in range.
 */
#include "protocol/score_messages.h"

#include "protocol/bid_label.h"
#include "protocol/slot_fields.h"

namespace trumbello::protocol {
namespace {

constexpr std::string_view kBagsSuffix = " Bags";
constexpr int kLineSlot = 2;
constexpr int kFiguresSlot = 8;
constexpr int kHighestResult = 4;

// Where "SCOREUPDATE" carries each side's score and bags.
struct SideSlots {
    int Score;
    int Bags;
};
// Decode tells two sides from four by testing slots 5 to 8 as one run, so the last two sides must
// keep an unbroken range that starts with the third side's score and ends with the fourth side's
// bags.
constexpr std::array<SideSlots, 4> kSideSlots{{{0, 3}, {1, 4}, {5, 7}, {6, 8}}};

std::string BagsText(int bags) {
    return std::to_string(bags) + std::string(kBagsSuffix);
}

// Strips the suffix and parses the rest: "12 Bags" gives 12 and "-3 Bags" gives -3. " Bags" alone
// is refused because WholeNumberIn takes no empty text, and a bare "12" fails for want of the
// suffix.
std::optional<int> ParseBags(std::string_view label) {
    if (!label.ends_with(kBagsSuffix)) return std::nullopt;
    label.remove_suffix(kBagsSuffix.size());
    return WholeNumberIn(label, -kScoreLimit, kScoreLimit);
}

std::optional<SideScore> ReadSide(const GamePacket& packet, const SideSlots& slots) {
    const auto score = SlotNumber(packet, slots.Score, -kScoreLimit, kScoreLimit);
    const auto bags = ParseBags(SlotText(packet, slots.Bags));
    if (!score || !bags) return std::nullopt;
    return SideScore{*score, *bags};
}

}  // namespace

GamePacket Encode(const History& message) {
    return PacketOf(History::kCommand, message.Sheet);
}

template <>
std::optional<History> Decode(const GamePacket& packet) {
    if (packet.Command != History::kCommand) return std::nullopt;
    return History{packet.Text};
}

GamePacket Encode(const ScoreUpdate& message) {
    GamePacket packet = PacketOf(ScoreUpdate::kCommand);
    PutSlot(packet, kLineSlot, message.Line);
    // Sides past the fourth have no slots and are dropped. With two sides, slots 5 to 8 stay
    // empty, which is how Decode recognises that case.
    for (std::size_t i = 0; i < message.Sides.size() && i < kSideSlots.size(); ++i) {
        PutSlot(packet, kSideSlots[i].Score, message.Sides[i].Score);
        PutSlot(packet, kSideSlots[i].Bags, BagsText(message.Sides[i].Bags));
    }
    return packet;
}

// Four sides when any of the last two sides' slots is filled, else two.
template <>
std::optional<ScoreUpdate> Decode(const GamePacket& packet) {
    if (packet.Command != ScoreUpdate::kCommand) return std::nullopt;
    const std::size_t sides = SlotsEmpty(packet, kSideSlots[2].Score, kSideSlots[3].Bags) ? 2 : 4;
    ScoreUpdate update;
    for (std::size_t i = 0; i < sides; ++i) {
        const auto side = ReadSide(packet, kSideSlots[i]);
        if (!side) return std::nullopt;
        update.Sides.push_back(*side);
    }
    update.Line = SlotText(packet, kLineSlot);
    return update;
}

GamePacket Encode(const HandSummary& message) {
    GamePacket packet = PacketOf(HandSummary::kCommand);
    // Three runs of four slots, one entry per seat: seat 3 has index 2, so its bid goes to slot 2,
    // its tricks to slot 6 and its figure to slot 10.
    for (int seat = 0; seat < kPlayers; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        PutSlot(packet, seat, message.Bids[at]);
        PutSlot(packet, seat + kPlayers, message.Caught[at]);
        PutSlot(packet, seat + kFiguresSlot, message.Figures[at]);
    }
    return packet;
}

template <>
std::optional<HandSummary> Decode(const GamePacket& packet) {
    if (packet.Command != HandSummary::kCommand) return std::nullopt;
    HandSummary summary;
    for (int seat = 0; seat < kPlayers; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        const std::string& bid = SlotText(packet, seat);
        const auto caught = SlotNumber(packet, seat + kPlayers, 0, kHandCards);
        const auto figure = SlotNumber(packet, seat + kFiguresSlot, -kScoreLimit, kScoreLimit);
        if (!(bid.empty() || IsBidText(bid)) || !caught || !figure) return std::nullopt;
        summary.Bids[at] = bid;
        summary.Caught[at] = *caught;
        summary.Figures[at] = *figure;
    }
    return summary;
}

GamePacket Encode(const Winner& message) {
    GamePacket packet = PacketOf(Winner::kCommand);
    PutSlot(packet, 0, message.Result);
    return packet;
}

template <>
std::optional<Winner> Decode(const GamePacket& packet) {
    if (packet.Command != Winner::kCommand) return std::nullopt;
    // An empty slot reads as 0, which lies below the lowest result and is refused.
    const auto result = SlotNumber(packet, 0, 1, kHighestResult);
    if (!result) return std::nullopt;
    return Winner{*result};
}

}  // namespace trumbello::protocol
