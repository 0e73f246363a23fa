/*
 * Moves a client through connecting, being greeted and seated, and falling back to idle, with the
 * phase in the table's client link deciding which events count. BeginConnect fills the link,
 * ConnectSucceeded adds the local address, and HandleTellMe then takes a seat and answers the host
 * from those fields. Most handlers check the phase first, so an event that arrives late or twice
 * does nothing. Leaving an established connection goes through BackToIdle, which wipes the table
 * and the link together.
 */
#include "net/client_connection.h"

#include <string>

#include "engine/packets.h"
#include "engine/table.h"
#include "engine/table_reset.h"
#include "engine/user_text.h"
#include "net/chat.h"
#include "protocol/client_messages.h"
#include "wire/program_version.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr std::size_t kNameOnWire = 8;

// The table before any game: state, window, histories, who list, icons.
void ResetClientTable(Table& table) {
    // The state is reset before the view is told, so the who list shown below is the one the reset
    // left.
    ResetTableState(table.State);
    table.View.ResetTableView();
    table.View.HistoryChanged(true);
    table.View.HistoryChanged(false);
    table.View.ShowSpectatorIcon(false);
    table.View.ShowWhoList(table.State.WhoList);
}

// Replacing the whole link drops the phase, addresses and nickname at once, so nothing of the old
// connection reaches the next.
void BackToIdle(Table& table, std::string_view caption) {
    ResetClientTable(table);
    GameState& state = table.State;
    state.MyConnection = 0;
    state.Client = ClientLink{};
    table.View.SetCaption(caption);
    table.View.ShowNetworkMenus(false);
    table.View.ShowConnectionIndicator(false);
}

void SendStatus(Table& table) {
    const GameState& state = table.State;
    // Only this copy of the nickname is cut to 8 characters; the join line carries it in full.
    const protocol::MyStatus status{
        state.Client.LocalAddress, std::string(FirstCharacters(state.Client.Nickname, kNameOnWire)),
        state.MyConnection};
    SendToHost(table, protocol::Encode(status));
}

std::string JoinLine(const ClientLink& link) {
    return "*** " + link.Nickname + " (" + link.LocalAddress +
           ") has joined the game with version " + std::string(kProgramVersion);
}

}  // namespace

bool IsClientAtTable(const GameState& state) {
    return !state.Hosting && state.ClientConnected();
}

void AdoptSeat(Table& table, int seat) {
    GameState& state = table.State;
    state.MySeat = seat;
    // The phase also selects the packets HandleClientPacket accepts: seat 3 is Seated and gets its
    // own hand, seat 5 is Watching and gets watched hands.
    state.Client.Phase = seat <= kPlayerSeats ? ClientState::Seated : ClientState::Watching;
    table.View.ShowTableFromSeat(seat);
}

bool BeginConnect(Table& table, std::string_view address, std::string_view nickname) {
    const GameState& current = table.State;
    if (current.Hosting || current.Client.Phase != ClientState::Idle) return false;
    if (CharacterCount(address) < 2) return false;
    ResetClientTable(table);
    GameState& state = table.State;
    state.MySeat = kPlayerSeats + 1;
    state.MyConnection = 0;
    state.Client.Phase = ClientState::Connecting;
    state.Client.HostAddress = std::string(address);
    state.Client.Nickname = nickname.empty() ? "NoName" : std::string(nickname);
    table.View.PlaySoundEvent("Ringout");
    table.View.ShowNetworkMenus(true);
    // Cleared before the waiting line is added, which would otherwise be wiped with the old chat.
    table.View.ClearChat();
    table.View.ShowChatLine(ComposeText(
        "Chat", USER_TEXT("Chat", "Please wait, attempting to connect to %1..."), {address}));
    return true;
}

void ConnectSucceeded(Table& table, std::string_view localAddress) {
    GameState& state = table.State;
    if (state.Client.Phase != ClientState::Connecting) return;
    state.Client.Phase = ClientState::Connected;
    state.Client.LocalAddress = std::string(localAddress);
    state.Hosting = false;
    table.View.ShowNetworkMenus(true);
    table.View.PlaySoundEvent("Doorbell");
    table.View.ShowChatLine(ComposeText("Chat", USER_TEXT("Chat", "Connected to Spades Host!")));
    table.View.ShowConnectionIndicator(true);
}

void ConnectFailed(Table& table, std::string_view address) {
    if (table.State.Client.Phase != ClientState::Connecting) return;
    // The phase alone goes back, since BeginConnect has already reset the table and sets the seat
    // and link again on the next attempt.
    table.State.Client.Phase = ClientState::Idle;
    table.View.ShowNetworkMenus(false);
    table.View.ShowNotice(
        ComposeText("Chat", USER_TEXT("Chat", "Could not connect to HOST at %1"), {address}));
}

void Disconnect(Table& table) {
    // The phase is not checked, so an attempt still connecting can be dropped too; its late result
    // then finds no Connecting phase and is ignored.
    if (table.State.Hosting) return;
    table.View.ShowChatLine(ComposeText("Chat", USER_TEXT("Chat", "Disconnected from host..")));
    BackToIdle(table, " Trumbello");
}

void HostClosedConnection(Table& table) {
    if (!IsClientAtTable(table.State)) return;
    table.View.ShowChatLine(ComposeText("Chat", USER_TEXT("Chat", "Disconnected from host..")));
    BackToIdle(table, " Trumbello");
}

void ConnectionLost(Table& table) {
    if (!IsClientAtTable(table.State)) return;
    // The table is idle before the notice shows, so a close reported after this point is ignored
    // by HostClosedConnection.
    BackToIdle(table, "Trumbello");
    table.View.ShowNotice(ComposeText("Chat", USER_TEXT("Chat", "You have been disconnected.")));
}

void ClientTick(Table& table, bool socketConnected) {
    const GameState& state = table.State;
    if (!socketConnected || state.Hosting || !state.ClientConnected()) return;
    table.View.ShowConnectionIndicator(true);
}

bool HandleTellMe(Table& table, const protocol::TellMe& greeting) {
    GameState& state = table.State;
    state.MyConnection = greeting.Connection;
    // The seat comes first: it ends the Connected phase, the only one in which a greeting is
    // accepted, so a second one is refused.
    AdoptSeat(table, greeting.Seat);
    table.View.SetCaption(ComposeText(
        "Chat", USER_TEXT("Chat", " Trumbello: Connected to %1's table"), {greeting.HostName}));
    SendStatus(table);
    SendChatLine(table, JoinLine(state.Client));
    return true;
}

}  // namespace trumbello
