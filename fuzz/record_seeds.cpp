// Writes the fuzz targets' seed corpora from the program's own traffic: a
// host and three clients play whole games in one process, their packets
// carried between them in memory, and what each side received is written in
// the form each target reads.
// It also writes the lines the lobby sends while a host advertises its table
// (before and during a game) and then withdraws it; fuzz/record_irc_seeds.py
// plays them through a real lobby server for the lobby targets' seeds.
//   record_seeds FOLDER      (writes FOLDER/{packet_parser,stream,host,client}/
//                             and FOLDER/lobby-lines.txt)

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/auto_play.h"
#include "engine/driver.h"
#include "engine/game_start.h"
#include "fuzz_tables.h"
#include "lobby/lobby_protocol.h"
#include "lobby/table_listing.h"
#include "lobby_output_check.h"
#include "net/client_connection.h"
#include "net/client_packets.h"
#include "net/host_connections.h"
#include "net/host_packets.h"
#include "net/host_who.h"

namespace {

using namespace trumbello;
namespace fs = std::filesystem;

constexpr int kClients = 3;
constexpr std::size_t kSeedBytes = 4000;
constexpr int kSteps = 200000;

// Keeps what a table sends, with the connection it goes to (0: the host).
class QueueSink : public PacketSink {
  public:
    void SendToConnection(int connection, std::string_view text) override {
        queue.emplace_back(connection, std::string(text));
    }
    void SendToHost(std::string_view text) override { queue.emplace_back(0, std::string(text)); }
    std::deque<std::pair<int, std::string>> queue;
};

struct Side {
    explicit Side(unsigned seed) : prompts(table.State), rng(seed) {}
    TableView view;
    QueueSink sink;
    fuzzing::YesPrompts prompts;
    Random rng;
    SpadesComputer computer;
    Table table{view, sink, prompts, rng, computer};
};

// What one side received, in the order it came.
struct Received {
    std::vector<std::string> packets;
    std::vector<int> connections;  // the host's: which client sent each
};

void Deliver(Side& host, std::vector<std::unique_ptr<Side>>& clients, Received& atHost,
             Received& atClient) {
    while (!host.sink.queue.empty()) {
        auto [connection, text] = std::move(host.sink.queue.front());
        host.sink.queue.pop_front();
        if (connection < 2 || connection > kClients + 1) continue;
        if (connection == 2) atClient.packets.push_back(text);
        HandleClientPacket(clients[static_cast<std::size_t>(connection - 2)]->table, text);
    }
    for (std::size_t k = 0; k < clients.size(); ++k) {
        auto& queue = clients[k]->sink.queue;
        while (!queue.empty()) {
            const std::string text = std::move(queue.front().second);
            queue.pop_front();
            const int connection = static_cast<int>(k) + 2;
            atHost.packets.push_back(text);
            atHost.connections.push_back(connection);
            HandleHostPacket(host.table, connection, text);
        }
    }
}

void PlayGame(unsigned seed, Received& atHost, Received& atClient) {
    Side host(seed);
    GameState& state = host.table.State;
    state.Hosting = true;
    state.MySeat = 1;
    state.MyConnection = 1;
    state.Seats[1].Name = "host";
    state.Seats[1].Kind = SeatKind::Human;
    state.Rules.PassingOn = seed % 2;
    state.Rules.PassCount = 2;
    StartWhoList(state, "host");
    std::vector<std::unique_ptr<Side>> clients;
    for (int k = 0; k < kClients; ++k) {
        auto& client = clients.emplace_back(std::make_unique<Side>(seed + 100 + k));
        BeginConnect(client->table, "10.0.0.1", "guest" + std::to_string(k));
        const std::string address = "10.0.0." + std::to_string(k + 2);
        ConnectSucceeded(client->table, address);
        AcceptConnection(host.table, k + 2, address);
        Deliver(host, clients, atHost, atClient);
    }
    StartGame(host.table, "host");
    for (int step = 0; step < kSteps && state.RunState != RunState::Over; ++step) {
        bool moved = DriverPass(host.table);
        moved = AutoPlayLocalSeat(host.table) || moved;
        Deliver(host, clients, atHost, atClient);
        for (auto& client : clients) moved = AutoPlayLocalSeat(client->table) || moved;
        Deliver(host, clients, atHost, atClient);
        if (!moved && host.sink.queue.empty()) break;
    }
}

// Keeps the lines the lobby sends.
class LineRecorder : public fuzzing::CheckedLobbyOutput {
  public:
    void Send(std::string_view line) override {
        CheckedLobbyOutput::Send(line);
        lines += std::string(line) + "\n";
    }
    std::string lines;
};

// The host "ann" logs in, chats, advertises its table while it waits for
// players and again once the game runs, and withdraws it.
std::string LobbyLines() {
    LineRecorder out;
    fuzzing::SetClock clock;
    LobbyProtocol protocol(out, clock, LobbySettings{});
    protocol.Begin("ann", false);
    for (const std::string& line : protocol.LoginLines("127.0.0.1")) out.Send(line);
    protocol.SendChat("anyone for a game of spades?");
    fuzzing::FuzzTable waiting(3);
    waiting.table.State.Seats[2].Name = "cy";
    waiting.table.State.Seats[2].Kind = SeatKind::Human;
    const fuzzing::HostInGame playing;
    for (const GameState* state : {&std::as_const(waiting.table.State), &playing.table.State}) {
        for (int tick = 0; tick < 5; ++tick) {
            protocol.AdvertiseTable(ListedAddress("127.0.0.1", 7020),
                                    ListingEntryText(*state, "ann"), GameInfoText(*state));
        }
    }
    protocol.WithdrawTable();
    return out.lines;
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads as the targets take them: a length byte, then the bytes; for the
// host each read comes after the byte that names its connection.
std::string Chunked(const std::string& bytes, int connection = -1) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 255) {
        const std::string piece = bytes.substr(at, 255);
        if (connection >= 0) out += static_cast<char>(connection);
        out += static_cast<char>(piece.size());
        out += piece;
    }
    return out;
}

// Seeds of at most kSeedBytes, cut at packet boundaries.
template <typename Encode>
void WriteSeeds(const fs::path& folder, const Received& received, Encode encode, int limit) {
    fs::create_directories(folder);
    std::string seed;
    int written = 0;
    for (std::size_t i = 0; i < received.packets.size() && written < limit; ++i) {
        const std::string piece = encode(i);
        if (seed.size() + piece.size() > kSeedBytes && !seed.empty()) {
            Write(folder / ("seed-" + std::to_string(written++)), seed);
            seed.clear();
        }
        seed += piece;
    }
    if (!seed.empty() && written < limit) Write(folder / ("seed-" + std::to_string(written)), seed);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: record_seeds FOLDER\n");
        return 2;
    }
    const fs::path folder(argv[1]);
    Received atHost;
    Received atClient;
    for (unsigned seed = 1; seed <= 2; ++seed) PlayGame(seed, atHost, atClient);
    WriteSeeds(
        folder / "host", atHost,
        [&](std::size_t i) { return Chunked(atHost.packets[i], atHost.connections[i] - 2); }, 40);
    WriteSeeds(
        folder / "client", atClient, [&](std::size_t i) { return Chunked(atClient.packets[i]); },
        40);
    WriteSeeds(
        folder / "stream", atClient, [&](std::size_t i) { return Chunked(atClient.packets[i]); },
        10);
    fs::create_directories(folder / "packet_parser");
    for (std::size_t i = 0; i < atClient.packets.size() && i < 60; ++i) {
        Write(folder / "packet_parser" / ("seed-" + std::to_string(i)), atClient.packets[i]);
    }
    Write(folder / "lobby-lines.txt", LobbyLines());
    std::printf("host %zu packets, client %zu packets\n", atHost.packets.size(),
                atClient.packets.size());
    return 0;
}
