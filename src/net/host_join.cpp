#include <string>

#include "engine/packets.h"
#include "engine/spectators.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "net/host_connections.h"
#include "net/host_handlers.h"
#include "net/host_names.h"
#include "net/host_who.h"
#include "net/rejoin_offer.h"

namespace trumbello {
namespace {

// Long enough for any IPv6 address text.
constexpr std::size_t kMaxAddressCharacters = 45;

// The start moved the newcomer before it named itself, so the start's own
// packets passed it by: it hears its seat, and the table as it stands.
void TellMovedNewcomer(Table& table, int seat, int connection) {
    SendToConnection(table, connection, protocol::Encode(protocol::YouAre{seat}));
    if (table.State.GameStarted) SendRunningTable(table, connection);
}

}  // namespace

// The newcomer's reply to "TELLME": slot 0 its address, slot 1 its name.
void HandleJoinStatus(Table& table, int seat, int connection, const protocol::MyStatus& status) {
    GameState& state = table.State;
    SeatInfo& info = state.Seats[seat];
    if (state.WatchingClosed) {
        info.Connection = 0;
        info.PlacementMark = 0;
        table.Sink.CloseConnection(connection);
        return;
    }
    std::string asked = CleanField(status.Name, kMaxNameCharacters);
    if (asked.empty()) asked = "NoName";
    const std::string name = NewcomerName(state, asked, seat);
    AddToWhoList(state, name);
    info.Address = CleanField(status.Address, kMaxAddressCharacters);
    info.Name = name;
    info.Kind = SeatKind::Human;
    info.JoinName = asked;
    info.JoinLinePending = 1;
    if (info.SignedSeat != seat) TellMovedNewcomer(table, seat, connection);
    SendViewedHands(table, seat);
    table.View.ShowChatLine(
        ComposeText("Chat", USER_TEXT("Chat", "### %1 has joined the game."), {name}));
    SendWho(table);
    if (state.GameStarted) SendWatchers(table, true);
    NoteReturningPlayer(state, seat);
}

}  // namespace trumbello
