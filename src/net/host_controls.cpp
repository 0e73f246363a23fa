/*
 * Carries out the host's option buttons for a who-list entry, and sends a client's request to
 * watch a player. ApplyHostControl picks the action, which looks the entry up by name among the
 * current seats and changes nothing if no seat fits. Kick, Info and Mute find computer players too
 * and answer with a line in the host's chat, while Resynch, WakeUp and Ping look for people only.
 * RequestToWatch runs on the client's side and leaves the lookup to the host.
 */
#include "net/host_controls.h"

#include <string>

#include "engine/packets.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "net/chat.h"
#include "net/held_kicks.h"
#include "net/host_connections.h"
#include "net/spectator_seating.h"
#include "net/table_sounds.h"
#include "protocol/client_messages.h"
#include "protocol/table_messages.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

// The first seat from..to named `entry` (without regard to case) for which
// `fits` holds; 0 when there is none.
template <typename Fits>
int FirstNamedSeat(const GameState& state, std::string_view entry, int from, int to, Fits fits) {
    // An empty entry would otherwise match a seat whose name is empty.
    if (entry.empty()) return 0;
    const std::string wanted = AsciiUpper(entry);
    for (int seat = from; seat <= to; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        // Name and filter are tested together, so a seat that fails the filter does not end the
        // search. With a computer "Ann" in seat 3 and a person "ANN" in seat 6, IsHuman gives 6
        // and a filter that accepts all gives 3.
        if (AsciiUpper(info.Name) == wanted && fits(info)) return seat;
    }
    return 0;
}

int PersonOfEntry(const GameState& state, std::string_view entry) {
    return FirstNamedSeat(state, entry, 2, kMaxSeats, IsHuman);
}

void Kick(Table& table, std::string_view entry) {
    // The leading "@" marks the host's own entry.
    if (entry.starts_with('@')) return;
    const int seat = SeatOfEntry(table.State, entry);
    if (seat == 0) return;
    if (!IsHuman(table.State.Seats[seat])) {
        table.View.ShowChatLine(
            ComposeText("Chat", USER_TEXT("Chat", "*** Cannot kick computer player")));
        return;
    }
    // HoldKick gets only the seat number, so it must run while the seat still describes the
    // person. ComputerTakesOver then clears the connection and changes the name.
    HoldKick(table.State, seat);
    ComputerTakesOver(table, seat, SeatLoss::Kicked);
}

std::string WhereLine(const GameState& state, int seat, const std::string& who, bool muted) {
    if (seat <= kPlayerSeats) {
        return muted ? ComposeText("Chat", USER_TEXT("Chat", "*** %1 is muted | %1 is playing"),
                                   {who})
                     : ComposeText("Chat", USER_TEXT("Chat", "*** %1 is not muted | %1 is playing"),
                                   {who});
    }
    // WatchedSeat is a seat number. It starts at 1 in AcceptConnection and changes when a watch
    // request succeeds.
    const std::string& watched = state.Seats[state.Seats[seat].WatchedSeat].Name;
    return muted ? ComposeText("Chat", USER_TEXT("Chat", "*** %1 is muted | %1 is watching %2"),
                               {who, watched})
                 : ComposeText("Chat", USER_TEXT("Chat", "*** %1 is not muted | %1 is watching %2"),
                               {who, watched});
}

void ShowInfo(Table& table, std::string_view entry) {
    const GameState& state = table.State;
    const int seat = SeatOfEntry(state, entry);
    if (seat == 0) return;
    const SeatInfo& info = state.Seats[seat];
    if (!IsHuman(info)) {
        table.View.ShowChatLine(ComposeText("Chat", USER_TEXT("Chat", "*** Computer Player")));
        return;
    }
    // The lines show the name as the entry spells it, which may differ in case from the seat's.
    const std::string who(entry);
    table.View.ShowChatLine(
        ComposeText("Chat", USER_TEXT("Chat", "*** %1 Ip: %2"), {who, info.Address}));
    table.View.ShowChatLine(ComposeText("Chat", USER_TEXT("Chat", "*** User is on Instance %1"),
                                        {std::to_string(info.Connection)}));
    table.View.ShowChatLine(WhereLine(state, seat, who, info.Muted));
}

void ToggleMute(Table& table, std::string_view entry) {
    const int seat = SeatOfEntry(table.State, entry);
    if (seat == 0) return;
    SeatInfo& info = table.State.Seats[seat];
    if (!IsHuman(info)) {
        table.View.ShowChatLine(
            ComposeText("Chat", USER_TEXT("Chat", "*** Cannot mute computer player")));
        return;
    }
    // HandleTableChat and HandleSoundRequest test this flag before anything else, so the change
    // holds from the next packet on.
    info.Muted = !info.Muted;
    const std::string who(entry);
    SendChatLine(table, info.Muted ? "*** " + who + " has been muted."
                                   : "*** " + who + " has mute status removed.");
}

bool Resynch(Table& table, std::string_view entry) {
    if (FirstNamedSeat(table.State, entry, 2, kPlayerSeats, IsHuman) == 0) return false;
    table.View.ShowChatLine(
        ComposeText("Chat", USER_TEXT("Chat", "Attemping to ReSynch player with server...")));
    // The flag belongs to the whole table, not to the named seat. While it is set, AwaitsSeat
    // refuses decisions and SendRunningTable leaves out the current turn.
    table.State.TurnDone = true;
    return true;
}

void WakeUp(Table& table, std::string_view entry) {
    const int seat = PersonOfEntry(table.State, entry);
    if (seat == 0) return;
    table.View.PlaySoundEvent(kWakeUpSound);
    SendToConnection(table, table.State.Seats[seat].Connection,
                     protocol::Encode(protocol::Sound{std::string(kWakeUpSound)}));
}

void Ping(Table& table, std::string_view entry) {
    const int seat = PersonOfEntry(table.State, entry);
    if (seat == 0) return;
    // Nothing waits here for the answer; it arrives as a packet of its own, in HandlePingReply.
    SendToConnection(table, table.State.Seats[seat].Connection, protocol::Encode(protocol::Ping{}));
}

// The player seat a seat button fills: North 2, East 4, West 3.
int SeatOfButton(HostControl control) {
    switch (control) {
        case HostControl::SeatNorth:
            return 2;
        case HostControl::SeatEast:
            return 4;
        case HostControl::SeatWest:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

int SeatOfEntry(const GameState& state, std::string_view entry) {
    // Computer players match as well, so callers that need a person must test IsHuman themselves.
    return FirstNamedSeat(state, entry, 2, kMaxSeats, [](const SeatInfo&) { return true; });
}

bool HostControlEnabled(const GameState& state, HostControl control) {
    const int seat = SeatOfButton(control);
    // Seat 0 means the control is no seat button, which leaves it enabled. During a game SeatEast
    // is disabled while a person holds seat 4 and enabled while a computer does.
    return seat == 0 || !state.GameStarted || !IsHuman(state.Seats[seat]);
}

bool ApplyHostControl(Table& table, HostControl control, std::string_view entry) {
    switch (control) {
        case HostControl::Cancel:
            break;
        case HostControl::Kick:
            Kick(table, entry);
            break;
        case HostControl::Info:
            ShowInfo(table, entry);
            break;
        case HostControl::Mute:
            ToggleMute(table, entry);
            break;
        case HostControl::Resynch:
            // The one action whose result decides whether the window closes.
            return Resynch(table, entry);
        case HostControl::SeatNorth:
        case HostControl::SeatEast:
        case HostControl::SeatWest:
            SeatSpectator(table, SeatOfButton(control), entry);
            break;
        case HostControl::WakeUp:
            WakeUp(table, entry);
            break;
        case HostControl::Ping:
            Ping(table, entry);
            break;
    }
    return true;
}

bool RequestToWatch(Table& table, std::string_view entry) {
    const GameState& state = table.State;
    if (!state.ClientConnected() || state.MySeat <= kPlayerSeats) return false;
    // Seat names do not carry the mark, so the host could not match it. Stripping it before the
    // empty test also means that a lone "@" sends nothing.
    if (entry.starts_with('@')) entry.remove_prefix(1);
    if (entry.empty()) return false;
    SendToHost(table, protocol::Encode(protocol::WatchRequest{std::string(entry)}));
    return true;
}

}  // namespace trumbello
