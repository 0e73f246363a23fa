/*
 * Plays a host table and a client table against each other in one process, carrying the packets
 * between their recording sinks. Each round of Play() lets the host's driver run, delivers its
 * packets, lets the client decide, hands the decision to the engine's checks and then acts for the
 * host's own seat. The cursors delivered_ and answered_ mark how far each sink has been read, so
 * neither sink may be cleared during a game. ClientFixture also serves alone, for tests that need
 * a client without a running host.
 */
#include "net/client_harness.h"

#include "ai/auto_play.h"
#include "engine/bid_options.h"
#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/game_start.h"
#include "engine/packets.h"
#include "engine/passing.h"
#include "engine/trick_play.h"
#include "net/client_connection.h"
#include "net/client_packets.h"
#include "protocol/table_messages.h"
#include "wire/packet_codec.h"

namespace trumbello::testing_support {
namespace {

constexpr int kClientSeat = 2;

// The cards lie in slots 1 to count and slot 0 is not read. A slot that holds no number makes
// std::stoi throw.
std::vector<Card> SlotCards(const GamePacket& packet, int count) {
    std::vector<Card> cards;
    for (int k = 1; k <= count; ++k) cards.push_back(std::stoi(packet.Params[k]));
    return cards;
}

}  // namespace

// Members are initialised in the order of their declaration: table is built from the ones before
// it, and state refers into table and so must come after it.
ClientFixture::ClientFixture() : table{view, sink, prompts, rng, computer}, state(table.State) {
    state.Hosting = false;
}

void ClientFixture::Connect(std::string_view nickname) {
    BeginConnect(table, "10.0.0.1", nickname);
    ConnectSucceeded(table, "10.0.0.9");
}

void ClientFixture::Join(int seat, int connection) {
    Connect();
    // The greeting carries the connection in slot 0, the seat in slot 1 and a name in slot 2.
    HandleClientPacket(
        table,
        HostPacket("TELLME", "",
                   {{0, std::to_string(connection)}, {1, std::to_string(seat)}, {2, "dealer"}}));
    sink.sent.clear();
}

std::string HostPacket(std::string_view command, std::string_view text,
                       const std::map<int, std::string>& slots) {
    GamePacket packet;
    // The packet is reset and its slots cleared before filling, so slots absent from the map keep
    // their cleared value.
    ResetPacket(packet, 1, 1);
    ClearParams(packet);
    packet.Command = std::string(command);
    packet.Text = std::string(text);
    for (const auto& [slot, value] : slots) packet.Params[static_cast<std::size_t>(slot)] = value;
    return SerializePacket(packet);
}

NetworkGame::NetworkGame(const HouseRules& rules, std::uint64_t seed)
    : hostRng(seed), host{hostView, hostSink, hostPrompts, hostRng, hostComputer} {
    GameState& state = host.State;
    state.Hosting = true;
    state.Rules = rules;
    state.Seats[1].Name = "dealer";
    state.Seats[1].Kind = SeatKind::Human;
    state.Seats[kClientSeat].Name = "guest";
    state.Seats[kClientSeat].Kind = SeatKind::Human;
    state.Seats[kClientSeat].Connection = kClientSeat;
    hostPrompts.selection.BluePartner = "guest";
    // The client must be connected before the greeting is delivered, since an idle one turns
    // packets down. The greeting is sent before StartGame() so that it reaches the client ahead of
    // the packets of the game.
    client.Connect("guest");
    SendToConnection(host, kClientSeat,
                     protocol::Encode(protocol::TellMe{kClientSeat, kClientSeat, "dealer"}));
    StartGame(host, "dealer");
}

bool NetworkGame::OwnTurnOpen() const {
    const GameState& state = client.state;
    return state.Client.Open != ClientDecision::None ||
           (state.LocalTurn && state.Stage.InPlay() && state.CurrentSeat == state.MySeat);
}

// Packets for other connections are skipped but still move the cursor. A rejected packet counts as
// delivered too, because it has been used up and will not be offered again.
bool NetworkGame::DeliverToClient() {
    bool delivered = false;
    for (; delivered_ < hostSink.sent.size(); ++delivered_) {
        const auto& [connection, text] = hostSink.sent[delivered_];
        if (connection != kClientSeat) continue;
        if (!HandleClientPacket(client.table, text)) rejected.push_back(text);
        delivered = true;
    }
    return delivered;
}

// The client's decisions reach the host through the engine's own checks of a
// client's bid, pass and card.
bool NetworkGame::AnswerHost() {
    bool answered = false;
    for (; answered_ < client.sink.sent.size(); ++answered_) {
        GamePacket packet;
        if (!ParsePacket(client.sink.sent[answered_].second, packet).Ok) continue;
        // Commands other than the three decisions are not refused; they count as answered and are
        // passed over.
        bool taken = true;
        if (packet.Command == "MYBID") {
            taken = HandleClientBid(host, kClientSeat, packet.Text);
        } else if (packet.Command == "MYPASS") {
            taken =
                HandleClientPass(host, kClientSeat, SlotCards(packet, host.State.Rules.PassCount));
        } else if (packet.Command == "MYMOVE") {
            taken = HandleClientMove(host, kClientSeat, std::stoi(packet.Text));
        }
        if (!taken) refused.push_back(packet.Command + ":" + packet.Text);
        answered = true;
    }
    return answered;
}

bool NetworkGame::HostSeatOneActs() {
    GameState& state = host.State;
    // Received cards on show are dismissed first, before the turn check below, which would
    // otherwise return while another seat is to act.
    if (state.ReceivedShown) {
        PressPassButton(host, {});
        return true;
    }
    if (state.CurrentSeat != 1 || state.TurnDone || state.RunState != RunState::Running)
        return false;
    if (state.Stage.IsBidding() && state.Tally[1].Bid.empty()) {
        const std::string bid = hostComputer.Bid(host);
        return SubmitLocalBid(host, bid == "NIL" ? BidButton::Nil : BidButton::Bid, bid);
    }
    if (state.Stage.IsPassing() && state.ReceivedCards[2][1] == 0) {
        std::vector<int> slots;
        // With a PassCount of 2 this passes the cards in slots 1 and 2, whatever they are.
        for (int slot = 1; slot <= state.Rules.PassCount; ++slot) slots.push_back(slot);
        PressPassButton(host, slots);
        return true;
    }
    if (state.LocalTurn) {
        PlayFirstLegalCard(host);
        return true;
    }
    return false;
}

void NetworkGame::Play(const std::function<void()>& onOwnTurn) {
    constexpr int kStepLimit = 200000;
    for (int step = 0; step < kStepLimit && host.State.RunState != RunState::Over; ++step) {
        bool progressed = DriverPass(host);
        // The call stands to the left of || so that it runs even when progress has already been
        // made; the same holds for the two calls below.
        progressed = DeliverToClient() || progressed;
        // Read before auto-play acts, because the decision closes the turn and the count below
        // needs to know that it was open.
        const bool ownTurn = OwnTurnOpen();
        if (ownTurn) onOwnTurn();
        if (AutoPlayLocalSeat(client.table)) {
            progressed = true;
            if (ownTurn) ++clientDecisions;
        } else if (ownTurn) {
            refused.push_back("no decision made");
        }
        progressed = AnswerHost() || progressed;
        progressed = HostSeatOneActs() || progressed;
        // A round in which nobody moved would repeat unchanged, so the game ends here and the
        // tests see GameOver unset.
        if (!progressed) break;
    }
    // The last round may have sent packets after its delivery step, including those that end the
    // game, so they are handed over now.
    DeliverToClient();
}

}  // namespace trumbello::testing_support
