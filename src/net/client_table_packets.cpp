// The client's handling of the packets about the table as a whole: chat,
// sounds, notices, pings, who is at the table, seat kinds and names, the
// house rules and the seat the host gives this program.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/bid_display.h"
#include "engine/game_start.h"
#include "engine/packets.h"
#include "engine/start_info_rules.h"
#include "engine/table.h"
#include "net/client_connection.h"
#include "net/client_handlers.h"
#include "net/table_sounds.h"
#include "protocol/client_messages.h"

namespace trumbello {
namespace {

// The shared end of both ways of being seated: the seat is adopted first, so the table is drawn
// from a state that already holds it. What differs comes before the call: a full reset for a new
// game, only a flag for a hand under way.
void ShowSeatsForPlay(Table& table, int seat) {
    AdoptSeat(table, seat);
    table.View.ShowTableForGame();
}

}  // namespace

bool OnChatLine(Table& table, const protocol::ChatLine& chat) {
    table.View.ShowChatLine(chat.Line);
    return true;
}

bool OnSound(Table& table, const protocol::Sound& sound) {
    // The name is checked before the view gets it; a refused one makes the packet count as not
    // acted on.
    if (!IsReceivedSound(sound.Name)) return false;
    table.View.PlaySoundEvent(sound.Name);
    return true;
}

bool OnNotice(Table& table, const protocol::Notice& notice) {
    table.View.ShowNotice(notice.Text);
    return true;
}

bool OnPing(Table& table, const protocol::Ping&) {
    SendToHost(table, protocol::Encode(protocol::PingReply{}));
    return true;
}

bool OnWhoList(Table& table, const protocol::WhoList& who) {
    // The packet is const, so a copy is sorted. The order is by bytes: "Zoe" comes before "adam".
    std::vector<std::string> entries = who.Entries;
    std::sort(entries.begin(), entries.end());
    table.State.WhoList = entries;
    table.View.ShowWhoList(entries);
    return true;
}

bool OnWatchOn(Table& table, const protocol::WatchOn& watchers) {
    for (std::size_t slot = 0; slot < watchers.Names.size(); ++slot) {
        // Watchers sit behind the player seats: with four of those, slot 0 is seat 5. An empty
        // name frees its seat, so someone who left does not linger.
        SeatInfo& seat = table.State.Seats[slot + kPlayerSeats + 1];
        seat.Name = watchers.Names[slot];
        seat.Kind = seat.Name.empty() ? SeatKind::Free : SeatKind::Human;
    }
    table.View.ShowSpectatorIcon(true);
    return true;
}

bool OnWatchOff(Table& table, const protocol::WatchOff&) {
    table.View.ShowSpectatorIcon(false);
    return true;
}

bool OnSeatKinds(Table& table, const protocol::PlayerKinds& kinds) {
    GameState& state = table.State;
    // Seats count from 1 and the packet's array from 0. A kind that cannot be mapped becomes a
    // free seat; the packet is not dropped for it.
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        state.Seats[seat].Kind =
            SeatKindOf(kinds.Kinds[static_cast<std::size_t>(seat - 1)]).value_or(SeatKind::Free);
    table.View.ShowTableFromSeat(state.MySeat);
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        table.View.ShowPlayerKind(seat, state.Seats[seat].Kind);
    return true;
}

bool OnNames(Table& table, const protocol::SeatNames& names) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const std::string& name = names.Names[static_cast<std::size_t>(seat - 1)];
        table.State.Seats[seat].Name = name;
        table.View.ShowSeatName(seat, name);
    }
    return true;
}

bool OnStartInfo(Table& table, const protocol::StartInfo& info) {
    // The new rules are built on the current ones and stored before the table is prepared, because
    // that step gets only the table.
    table.State.Rules = RulesWith(table.State.Rules, info);
    PrepareTableForGame(table);
    table.View.ShowGameSettings(table.State.Rules);
    return true;
}

// A new game: the client's tallies, histories and hand state start afresh.
bool OnYouAre(Table& table, const protocol::YouAre& seat) {
    NewGameReset(table);
    // All seats are cleared, partners or not: with partners a score update writes only seats 3 and
    // 1 and would leave old figures on the others.
    for (int player = 1; player <= kPlayerSeats; ++player) {
        table.View.SetScoreLabel(player, 0);
        table.View.SetBagLabel(player, 0);
    }
    ShowSeatsForPlay(table, seat.Seat);
    return true;
}

bool OnYouJoin(Table& table, const protocol::YouJoin& seat) {
    // Nothing is reset here, so a history already received stays. The flag lasts until the first
    // passing or play turn, which uncovers the hand; a bidding turn leaves it set.
    table.State.JustSeated = 1;
    ShowSeatsForPlay(table, seat.Seat);
    // The hand is under way: the trick so far and the turn follow.
    table.View.ClearTurnMarkers();
    return true;
}

}  // namespace trumbello
