/*
 * Maintains the sorted list of names in the game state and broadcasts it, along with the
 * spectators' names, to the humans. StartWhoList replaces the whole list, so it comes before the
 * additions. Adding and removing change only the state; the table sees the result when SendWho
 * runs.
 */
#include "net/host_who.h"

#include <algorithm>

#include "engine/packets.h"
#include "engine/table.h"
#include "protocol/table_messages.h"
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
    // The search reads `entry` before its text is moved, since std::move is only a cast. Equal
    // names go in after those already listed.
    list.insert(std::upper_bound(list.begin(), list.end(), entry, SortsBefore), std::move(entry));
}

void RemoveFromWhoList(GameState& state, std::string_view name) {
    std::vector<std::string>& list = state.WhoList;
    // Cut as AddToWhoList cuts it, or a longer name would never match; case counts here.
    const auto entry =
        std::find(list.begin(), list.end(), FirstCharacters(name, kWhoEntryCharacters));
    if (entry != list.end()) list.erase(entry);
}

void SendWho(Table& table) {
    const std::vector<std::string>& list = table.State.WhoList;
    table.View.ShowWhoList(list);
    BroadcastToHumans(table, protocol::Encode(protocol::WhoList{list}));
}

void SendWatchers(Table& table, bool on) {
    if (!on) {
        BroadcastToHumans(table, protocol::Encode(protocol::WatchOff{}));
        return;
    }
    protocol::WatchOn watchers;
    for (int seat = kPlayerSeats + 1; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = table.State.Seats[seat];
        // A seat without a human leaves its slot as it was, so later names don't shift.
        if (IsHuman(info))
            watchers.Names[static_cast<std::size_t>(seat - kPlayerSeats - 1)] = info.Name;
    }
    BroadcastToHumans(table, protocol::Encode(watchers));
}

}  // namespace trumbello
