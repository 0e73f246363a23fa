// The client's handling of the packets about the table as a whole: chat,
// sounds, notices, pings, who is at the table, seat kinds and names, the
// house rules and the seat the host gives this program.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/game_start.h"
#include "engine/packets.h"
#include "engine/table.h"
#include "net/client_connection.h"
#include "net/client_handlers.h"
#include "net/client_values.h"
#include "net/table_sounds.h"
#include "protocol/client_messages.h"

namespace trumbello {
namespace {

constexpr int kListSlots = 16;
constexpr int kHighestPassCount = 6;

// One house rule in a "STARTINFO" slot, with the values a client accepts.
struct RuleSlot {
    int Slot;
    int HouseRules::*Member;
    int Low;
    int High;
};

constexpr std::array<RuleSlot, 19> kRuleSlots{{
    {0, &HouseRules::AllowBlind6, 0, 1},
    {1, &HouseRules::AllowBlindNil, 0, 1},
    {2, &HouseRules::AllowBlindMoon, 0, 1},
    {3, &HouseRules::AllowShootMoon, 0, 1},
    {4, &HouseRules::AllowTenFor200, 0, 1},
    {5, &HouseRules::MinimumTeamBidOn, 0, 1},
    {7, &HouseRules::AllowOneBids, 0, 1},
    {8, &HouseRules::SandbaggingOn, 0, 1},
    {9, &HouseRules::PlayWithPartners, 0, 1},
    {10, &HouseRules::AllowBlind5, 0, 1},
    {11, &HouseRules::MinimumTeamBid, 0, kHandSize},
    {12, &HouseRules::PassingOn, 0, 1},
    {13, &HouseRules::PassCount, 0, kHighestPassCount},
    {14, &HouseRules::OvertrickValue, 0, kScoreLimit},
    {15, &HouseRules::BagLimit, 1, kScoreLimit},
    {16, &HouseRules::BagPenaltyPoints, 0, kScoreLimit},
    {17, &HouseRules::UseJokers, 0, 1},
    {18, &HouseRules::AllowZeroBids, 0, 1},
    {19, &HouseRules::HighBidderLeads, 0, 1},
}};

bool IsSeatKind(std::string_view kind) {
    return kind.empty() || kind == kHuman || kind == kComputer;
}

// The seat a "YOUARE" or "YOUJOIN" names in its text, if in [2, highest].
std::optional<int> SeatInText(const GamePacket& packet, int highest) {
    return NumberIn(packet.Text, 2, highest);
}

void ShowSeatsForPlay(Table& table, int seat) {
    AdoptSeat(table, seat);
    table.View.ShowTableForGame();
}

}  // namespace

bool OnChatLine(Table& table, const GamePacket& packet) {
    table.View.ShowChatLine(packet.Text);
    return true;
}

bool OnSound(Table& table, const GamePacket& packet) {
    if (!IsReceivedSound(packet.Text)) return false;
    table.View.PlaySoundEvent(packet.Text);
    return true;
}

bool OnNotice(Table& table, const GamePacket& packet) {
    table.View.ShowNotice(packet.Text);
    return true;
}

bool OnPing(Table& table, const GamePacket&) {
    SendToHost(table, protocol::Encode(protocol::PingReply{}));
    return true;
}

bool OnWhoList(Table& table, const GamePacket& packet) {
    std::vector<std::string> entries;
    for (int slot = 0; slot < kListSlots; ++slot) {
        const std::string& entry = packet.Params[static_cast<std::size_t>(slot)];
        if (!entry.empty()) entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end());
    table.State.WhoList = entries;
    table.View.ShowWhoList(entries);
    return true;
}

bool OnWatchOn(Table& table, const GamePacket& packet) {
    for (int slot = 0; slot < kListSlots; ++slot) {
        SeatInfo& seat = table.State.Seats[static_cast<std::size_t>(slot + kPlayerSeats + 1)];
        seat.Name = packet.Params[static_cast<std::size_t>(slot)];
        seat.Kind = seat.Name.empty() ? std::string() : std::string(kHuman);
    }
    table.View.ShowSpectatorIcon(true);
    return true;
}

bool OnWatchOff(Table& table, const GamePacket&) {
    table.View.ShowSpectatorIcon(false);
    return true;
}

bool OnSeatKinds(Table& table, const GamePacket& packet) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (!IsSeatKind(packet.Params[static_cast<std::size_t>(seat)])) return false;
    }
    GameState& state = table.State;
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        state.Seats[seat].Kind = packet.Params[static_cast<std::size_t>(seat)];
    table.View.ShowTableFromSeat(state.MySeat);
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        table.View.ShowPlayerKind(seat, state.Seats[seat].Kind);
    return true;
}

bool OnNames(Table& table, const GamePacket& packet) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const std::string& name = packet.Params[static_cast<std::size_t>(seat - 1)];
        table.State.Seats[seat].Name = name;
        table.View.ShowSeatName(seat, name);
    }
    return true;
}

bool OnStartInfo(Table& table, const GamePacket& packet) {
    HouseRules rules = table.State.Rules;
    for (const RuleSlot& rule : kRuleSlots) {
        const auto value = SlotNumber(packet, rule.Slot, rule.Low, rule.High);
        if (!value) return false;
        rules.*rule.Member = *value;
    }
    const auto target = NumberIn(packet.Text, 1, kScoreLimit);
    if (!target) return false;
    rules.TargetScore = *target;
    table.State.Rules = rules;
    table.View.PrepareTableForGame();
    table.View.ShowGameSettings(rules);
    return true;
}

// A new game: the client's tallies, histories and hand state start afresh.
bool OnYouAre(Table& table, const GamePacket& packet) {
    const auto seat = SeatInText(packet, kMaxSeats);
    if (!seat) return false;
    NewGameReset(table);
    for (int player = 1; player <= kPlayerSeats; ++player) {
        table.View.SetScoreLabel(player, 0);
        table.View.SetBagLabel(player, 0);
    }
    ShowSeatsForPlay(table, *seat);
    return true;
}

bool OnYouJoin(Table& table, const GamePacket& packet) {
    const auto seat = SeatInText(packet, kPlayerSeats);
    if (!seat) return false;
    table.State.JustSeated = 1;
    ShowSeatsForPlay(table, *seat);
    // The hand is under way: the trick so far and the turn follow.
    table.View.ClearTurnMarkers();
    return true;
}

}  // namespace trumbello
