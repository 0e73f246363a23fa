/*
 * Builds the tables that fuzz runs start from, by sending them through the ordinary connection and
 * packet handlers. The host table seats itself, takes in three joining connections, starts a game,
 * admits a fourth and then plays on until it settles. The client table goes through connecting and
 * is then given its seat by a host's greeting. Both rest on a copyable base, so a prepared table
 * can be duplicated for each input.
 */
#include "fuzz_tables.h"

#include "ai/auto_play.h"
#include "engine/driver.h"
#include "engine/game_start.h"
#include "engine/packets.h"
#include "net/client_connection.h"
#include "net/client_packets.h"
#include "net/host_connections.h"
#include "net/host_packets.h"
#include "net/host_who.h"
#include "protocol/client_messages.h"
#include "protocol/table_messages.h"
#include "wire/packet_codec.h"

namespace trumbello::fuzzing {

constexpr int kSettlePasses = 400;

SelectPlayersChoice YesPrompts::SelectPlayers(const std::vector<std::string>&, std::string_view) {
    return JoinOrderChoice(state_);
}

FuzzTable::FuzzTable(unsigned seed)
    : prompts(table.State), rng(seed), table(view, sink, prompts, rng, computer) {}

// The new table is wired to its own sink, prompts and computer; only the random state and the four
// table fields below come from the other.
FuzzTable::FuzzTable(const FuzzTable& other)
    : prompts(table.State), rng(other.rng), table(view, sink, prompts, rng, computer) {
    table.State = other.table.State;
    table.VerifyBids = other.table.VerifyBids;
    table.Time = other.table.Time;
    table.Names = other.table.Names;
}

std::string StatusPacket(int seat, int connection, std::string_view address,
                         std::string_view name) {
    GamePacket packet =
        protocol::Encode(protocol::MyStatus{std::string(address), std::string(name), connection});
    packet.SenderSeat = seat;
    packet.SenderConnection = connection;
    return SerializePacket(packet);
}

HostInGame::HostInGame() : FuzzTable(7) {
    GameState& state = table.State;
    state.Hosting = true;
    state.MySeat = 1;
    state.MyConnection = 1;
    state.Seats[1].Name = "host";
    state.Seats[1].Kind = SeatKind::Human;
    state.Rules.PassingOn = 1;
    state.Rules.PassCount = 2;
    StartWhoList(state, "host");
    for (int connection = 2; connection <= 4; ++connection) {
        AcceptConnection(table, connection, "10.0.0." + std::to_string(connection));
        const std::string name = "p" + std::to_string(connection);
        HandleHostPacket(table, connection, StatusPacket(connection, connection, "10.0.0.2", name));
    }
    StartGame(table, "host");
    // Connection 5 arrives after StartGame, so the host also has a latecomer who was not there
    // when play began.
    AcceptConnection(table, 5, "10.0.0.5");
    HandleHostPacket(table, 5, StatusPacket(5, 5, "10.0.0.5", "watcher"));
    Settle();
}

void HostInGame::Settle() {
    for (int pass = 0; pass < kSettlePasses; ++pass) {
        const bool driven = DriverPass(table);
        // Auto-play stands first in the test so that it runs on every pass, even when the driver
        // did something. The loop ends once neither acts, or after kSettlePasses.
        if (!AutoPlayLocalSeat(table) && !driven) return;
    }
}

SeatedClient::SeatedClient() : FuzzTable(11) {
    BeginConnect(table, "10.0.0.1", "guest");
    ConnectSucceeded(table, "10.0.0.9");
    HandleClientPacket(table, SerializePacket(protocol::Encode(protocol::TellMe{2, 2, "host"})));
}

}  // namespace trumbello::fuzzing
