#include "net/host_who.h"

#include <algorithm>

#include "engine/packets.h"
#include "engine/table.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

bool SortsBefore(const std::string& a, const std::string& b) {
    return AsciiUpper(a) < AsciiUpper(b);
}

}  // namespace

void StartWhoList(GameState& state, std::string_view nickname) {
    state.Host.Nickname = std::string(nickname);
    state.WhoList = {"@" + std::string(nickname)};
}

void AddToWhoList(GameState& state, std::string_view name) {
    std::vector<std::string>& list = state.WhoList;
    std::string entry(FirstCharacters(name, kWhoEntryCharacters));
    list.insert(std::upper_bound(list.begin(), list.end(), entry, SortsBefore), std::move(entry));
}

void RemoveFromWhoList(GameState& state, std::string_view name) {
    std::vector<std::string>& list = state.WhoList;
    const auto entry =
        std::find(list.begin(), list.end(), FirstCharacters(name, kWhoEntryCharacters));
    if (entry != list.end()) list.erase(entry);
}

void SendWho(Table& table) {
    const std::vector<std::string>& list = table.State.WhoList;
    table.View.ShowWhoList(list);
    StartPacket(table, "WHO");
    const int count = std::min(static_cast<int>(list.size()), kWhoSlots);
    for (int slot = 0; slot < count; ++slot) SetSlot(table, slot, list[slot]);
    BroadcastToHumans(table);
}

void SendWatchers(Table& table, bool on) {
    if (!on) {
        StartPacket(table, "WATCHOFF");
        BroadcastToHumans(table);
        return;
    }
    StartPacket(table, "WATCHON");
    for (int seat = kPlayerSeats + 1; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = table.State.Seats[seat];
        if (IsHuman(info)) SetSlot(table, seat - kPlayerSeats - 1, info.Name);
    }
    BroadcastToHumans(table);
}

}  // namespace trumbello
