/*
 * Seats new connections, turns the seats of people who go over to computer players, and does the
 * host's periodic work. AcceptConnection reserves a seat under its connection number, and
 * HandleJoinStatus later makes that seat human. A close reaches HandleDeparture, which frees a
 * seat still unnamed and passes a human one to ComputerTakesOver; a kick calls ComputerTakesOver
 * directly. HostTick closes newcomers that stay silent and keeps the indicators current. The
 * Connection field of each seat ties these paths together, with 0 meaning that no socket serves
 * the seat.
 */
#include "net/host_connections.h"

#include <string>

#include "engine/bid_text.h"
#include "engine/game_start.h"
#include "engine/packets.h"
#include "engine/scoring.h"
#include "engine/table.h"
#include "engine/turn_packet.h"
#include "engine/user_text.h"
#include "net/chat.h"
#include "net/held_kicks.h"
#include "net/host_who.h"
#include "net/send_cap.h"
#include "protocol/hand_messages.h"
#include "protocol/score_messages.h"
#include "protocol/table_messages.h"

namespace trumbello {
namespace {

// The first free seat from `first` on, 0 when there is none.
int FirstFreeSeat(const GameState& state, int first) {
    for (int seat = first; seat <= kMaxSeats; ++seat) {
        if (IsFreeSeat(state.Seats[seat])) return seat;
    }
    return 0;
}

// The seat a newcomer gets, 0 when there is none.
int ChooseSeat(GameState& state) {
    // Once the game has started the search skips the player seats, so a newcomer comes in as a
    // spectator even if a computer holds a player seat.
    if (state.GameStarted) return FirstFreeSeat(state, kPlayerSeats + 1);
    // A reference, so the scan moves the stored position forward. With seats 2 and 3 given and 2
    // freed again, the next newcomer gets 4, not 2.
    int& next = state.Host.NextJoinSeat;
    while (next <= kMaxSeats && !IsFreeSeat(state.Seats[next])) ++next;
    // The stored position ends one past the seat given. After seat 20 it stays at 21, and each
    // later call before the start uses the search below.
    if (next <= kMaxSeats) return next++;
    // Past the last seat, seats freed since are given again.
    return FirstFreeSeat(state, 2);
}

// Addressed by connection because a refused newcomer has no seat.
void SendNotice(Table& table, int connection, std::string_view text) {
    SendToConnection(table, connection, protocol::Encode(protocol::Notice{std::string(text)}));
}

void Refuse(Table& table, int connection) {
    // The notice goes out while the connection is still open.
    SendNotice(table, connection, "Sorry, the table is full.");
    table.Sink.CloseConnection(connection);
}

void SendTellMe(Table& table, int connection, int seat) {
    const GameState& state = table.State;
    // Seat 1's name stands in while no nickname is set.
    const std::string& host =
        state.Host.Nickname.empty() ? state.Seats[1].Name : state.Host.Nickname;
    SendToConnection(table, connection, protocol::Encode(protocol::TellMe{connection, seat, host}));
}

}  // namespace

void SendRunningTable(Table& table, int connection) {
    const GameState& state = table.State;
    SendStartInfo(table, connection);
    SendPlayerKinds(table, connection);
    SendSeatNames(table, connection);
    SendScoreUpdate(table, connection);
    const std::string& sheet =
        state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    SendToConnection(table, connection, protocol::Encode(protocol::History{sheet}));
    protocol::BidLabels labels;
    // Seats count from 1 and labels from 0, so seat 1 fills Labels[0].
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        labels.Labels[static_cast<std::size_t>(seat - 1)] = {state.Tally[seat].Bid,
                                                             state.Tally[seat].Caught};
    SendToConnection(table, connection, protocol::Encode(labels));
    // A seat is to act: the newcomer sees whose turn it is (and the trick
    // under way) at once, not only from the next turn on.
    if (state.RunState == RunState::Running && !state.TurnDone) {
        SendToConnection(table, connection, protocol::Encode(CurrentTurn(state)));
    }
}

namespace {

bool HoldsConnection(const GameState& state, int connection) {
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (state.Seats[seat].Connection == connection) return true;
    }
    return false;
}

// A player seat during a game: a computer player takes it over.
bool InPlay(const GameState& state, int seat) {
    // After the end of the game a player seat no longer counts as in play: the leaving line names
    // no successor, and no DepartedName is kept.
    return state.GameStarted && !state.GameOver && seat <= kPlayerSeats;
}

std::string LeavingLine(const GameState& state, int seat, const std::string& computer) {
    const std::string& name = state.Seats[seat].Name;
    if (InPlay(state, seat)) {
        return "### " + name + " has left the table, " + computer +
               " is taking over.  The host may reseat a new player at any time.";
    }
    return "### " + name + " has left the table.";
}

}  // namespace

void AcceptConnection(Table& table, int connection, std::string_view peerAddress) {
    GameState& state = table.State;
    if (!state.Hosting) {
        table.Sink.CloseConnection(connection);
        return;
    }
    // Seats use 0 for "no connection", so a number below 1 could not be stored as a live one.
    if (connection < 1 || connection > kMaxSeats) {
        Refuse(table, connection);
        return;
    }
    // A socket index the table still holds belonged to a connection whose
    // close was never reported: that person has gone.
    if (HoldsConnection(state, connection)) HandleDeparture(table, connection);
    // Checked before ChooseSeat, so a kicked address that tries again does not use up a join seat.
    if (KickHeld(state, peerAddress)) {
        SendNotice(table, connection, kKickedNotice);
        table.Sink.CloseConnection(connection);
        return;
    }
    const int seat = ChooseSeat(state);
    if (seat == 0) {
        Refuse(table, connection);
        return;
    }
    SeatInfo& info = state.Seats[seat];
    // The reset replaces all that the seat's last holder left, so it must come before the fields
    // set below.
    info = SeatInfo{};
    info.PlacementMark = 1;
    info.WatchedSeat = 1;
    info.Connection = connection;
    info.PeerAddress = std::string(peerAddress);
    // HandleJoinStatus compares this with the seat it finds the newcomer in; a difference means it
    // was moved and must hear its new seat.
    info.SignedSeat = seat;
    info.ReservedSince = table.Time->Seconds();
    table.View.PlaySoundEvent("Doorbell");
    SendTellMe(table, connection, seat);
    if (state.GameStarted) SendRunningTable(table, connection);
    // The connection stays open here. HandleJoinStatus closes it when the newcomer's status
    // arrives while watching is still closed.
    if (state.WatchingClosed) {
        SendNotice(table, connection, "Sorry, the host is currently not allowing connections.");
    }
}

void HandleDeparture(Table& table, int connection) {
    GameState& state = table.State;
    // Connection 0 would match every seat that no socket serves, so it must not reach the loop.
    if (!state.Hosting || connection < 1) return;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        SeatInfo& info = state.Seats[seat];
        if (info.Connection != connection) continue;
        // A seat still reserved has no named person to announce, so clearing these two fields is
        // enough.
        if (!IsHuman(info)) {
            info.Connection = 0;
            info.PlacementMark = 0;
            continue;
        }
        ComputerTakesOver(table, seat, SeatLoss::Left);
    }
}

void HandleUnreadDeparture(Table& table, int connection) {
    const GameState& state = table.State;
    if (!state.Hosting || connection < 1) return;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        if (info.Connection != connection) continue;
        // Read before HandleDeparture, which replaces the name when a computer takes over.
        const std::string who = IsHuman(info) ? info.Name : "A newcomer";
        table.View.ShowChatLine(ComposeText(
            "Chat",
            USER_TEXT("Chat",
                      "### %1 stopped reading what the table sends and was disconnected "
                      "(%2 KiB waited for it)."),
            {who, std::to_string(kSendCapBytes / 1024)}));
        break;
    }
    HandleDeparture(table, connection);
}

void ComputerTakesOver(Table& table, int seat, SeatLoss loss) {
    GameState& state = table.State;
    SeatInfo& info = state.Seats[seat];
    // Drawn first because LeavingLine names the successor.
    const std::string computer = table.Names.Draw(table.Rng);
    if (loss == SeatLoss::Kicked) {
        // Sent while the seat still has its connection, so the kicked person gets the line too.
        // The number is cleared only after CloseConnection has used it.
        SendChatLine(table, "*** " + info.Name + " has been kicked from the game.");
        table.Sink.CloseConnection(info.Connection);
        info.Connection = 0;
        info.DepartedName.clear();  // a kicked person is not offered the seat back
    } else {
        info.Connection = 0;  // the socket has closed: nothing more goes to it
        SendChatLine(table, LeavingLine(state, seat, computer));
        if (InPlay(state, seat)) info.DepartedName = info.Name;
    }
    if (seat == state.CurrentSeat) info.Takeover = true;
    // Must run before the name changes below, since the entry is looked up by the old name.
    RemoveFromWhoList(state, info.Name);
    info.Kind = SeatKind::Computer;
    // Once the game is over a player seat keeps its player's name: the
    // result names who played.
    if (!state.GameOver || seat > kPlayerSeats) info.Name = computer;
    // These come last so that they carry the seat's new kind and name.
    SendWho(table);
    SendNames(table);
}

// A newcomer that has not named itself by its "MYSTATUS" in time is closed,
// and its seat is free again.
void CloseSilentNewcomers(Table& table) {
    const double now = table.Time->Seconds();
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        SeatInfo& info = table.State.Seats[seat];
        // A seat reserved at second 100 survives a tick at 114.9 and is closed by one at 115.
        if (!IsReservedSeat(info) || now - info.ReservedSince < kNamingSeconds) continue;
        table.Sink.CloseConnection(info.Connection);
        info = SeatInfo{};
    }
}

void HostTick(Table& table) {
    GameState& state = table.State;
    if (!state.Hosting) return;
    CloseSilentNewcomers(table);
    bool anyRemoteHuman = false;
    bool spectators = false;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        // Newcomers without a name yet are not human, so they light neither indicator.
        if (!IsHuman(state.Seats[seat])) continue;
        anyRemoteHuman = true;
        if (seat > kPlayerSeats) spectators = true;
    }
    table.View.ShowConnectionIndicator(anyRemoteHuman);
    // Comparing with the stored state sends the change once: the first spectator triggers it, and
    // later ticks find both values equal.
    if (spectators != state.Host.SpectatorIconShown) {
        SendWatchers(table, spectators);
        table.View.ShowSpectatorIcon(spectators);
        state.Host.SpectatorIconShown = spectators;
    }
}

}  // namespace trumbello
