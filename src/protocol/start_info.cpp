/*
 * Converts the house rules to a packet and back by walking one table, kRuleSlots, in both
 * directions. Each row ties a slot to a StartInfo member and its range; only Decode applies the
 * range. The target score is handled outside the table, because it travels in the packet's text.
 */
#include "protocol/start_info.h"

#include <array>

#include "protocol/slot_fields.h"
#include "protocol/value_ranges.h"

namespace trumbello::protocol {
namespace {

// One rule's slot and the values it may take. Slot 6 is always "0" and slot
// 20 empty.
struct RuleSlot {
    int Slot;
    // A pointer to member, so that one loop can read or write whichever rule the row names.
    int StartInfo::*Member;
    int Low;
    int High;
};

constexpr int kAlwaysZeroSlot = 6;

// The size must equal the number of rows: a row left out of the list would hold a null member
// pointer, which both loops would follow.
constexpr std::array<RuleSlot, 19> kRuleSlots{{
    {0, &StartInfo::AllowBlind6, 0, 1},
    {1, &StartInfo::AllowBlindNil, 0, 1},
    {2, &StartInfo::AllowBlindMoon, 0, 1},
    {3, &StartInfo::AllowShootMoon, 0, 1},
    {4, &StartInfo::AllowTenFor200, 0, 1},
    {5, &StartInfo::MinimumTeamBidOn, 0, 1},
    {7, &StartInfo::AllowOneBids, 0, 1},
    {8, &StartInfo::SandbaggingOn, 0, 1},
    {9, &StartInfo::PlayWithPartners, 0, 1},
    {10, &StartInfo::AllowBlind5, 0, 1},
    {11, &StartInfo::MinimumTeamBid, 0, kHandCards},
    {12, &StartInfo::PassingOn, 0, 1},
    {13, &StartInfo::PassCount, 0, kHighestPassCount},
    {14, &StartInfo::OvertrickValue, 0, kScoreLimit},
    {15, &StartInfo::BagLimit, 1, kScoreLimit},
    {16, &StartInfo::BagPenaltyPoints, 0, kScoreLimit},
    {17, &StartInfo::UseJokers, 0, 1},
    {18, &StartInfo::AllowZeroBids, 0, 1},
    {19, &StartInfo::HighBidderLeads, 0, 1},
}};

}  // namespace

GamePacket Encode(const StartInfo& message) {
    GamePacket packet = PacketOf(StartInfo::kCommand, std::to_string(message.TargetScore));
    PutSlot(packet, kAlwaysZeroSlot, 0);
    for (const RuleSlot& rule : kRuleSlots) PutSlot(packet, rule.Slot, message.*rule.Member);
    return packet;
}

template <>
std::optional<StartInfo> Decode(const GamePacket& packet) {
    if (packet.Command != StartInfo::kCommand) return std::nullopt;
    StartInfo info;
    for (const RuleSlot& rule : kRuleSlots) {
        // An empty slot reads as 0, which suits each rule but BagLimit, whose range starts at 1.
        const auto value = SlotNumber(packet, rule.Slot, rule.Low, rule.High);
        if (!value) return std::nullopt;
        info.*rule.Member = *value;
    }
    const auto target = NumberIn(packet.Text, 1, kScoreLimit);
    if (!target) return std::nullopt;
    info.TargetScore = *target;
    return info;
}

}  // namespace trumbello::protocol
