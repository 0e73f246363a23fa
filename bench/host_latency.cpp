// The host's latency over real sockets: a table hosted on loopback, nineteen
// clients joined through the ordinary handshake, seat 2 asked for a card. One
// client sends "MYMOVE"; the time until every client has read the "MOVE" that
// follows is one round. Also the host's heap for each connection.
//
// The host runs on the main thread with Qt's event loop, as in the program;
// the clients are plain blocking sockets on a thread of their own, so the
// host never waits for them. glibc counts a thread's allocations in an arena
// of its own, so the heap figure of the main arena is the host's alone.
//
//   trumbello-host-latency [ROUNDS]     (1000 by default)

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTextStream>
#include <QThread>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_table_parts.h"
#include "engine/table.h"
#include "net/qt/socket_sink.h"
#include "net/qt/table_server.h"
#include "protocol/client_messages.h"
#include "protocol/table_messages.h"
#include "wire/packet_codec.h"
#include "wire/packet_stream.h"

namespace trumbello {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kClients = 19;

long long HostHeap() {
    return static_cast<long long>(mallinfo2().uordblks);
}

using bench::NoComputer;
using bench::NoPrompts;

// One client: a blocking loopback socket and its own packet reassembly.
class LoopbackClient {
  public:
    explicit LoopbackClient(quint16 port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~LoopbackClient() { close(fd_); }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool Connected() const { return connected_; }
    void Send(const std::string& text) const { (void)write(fd_, text.data(), text.size()); }

    // Reads until a packet with this command arrives; nothing when the
    // connection ends first.
    std::optional<GamePacket> ReadUntil(std::string_view command) {
        for (;;) {
            while (const std::optional<std::string> text = stream_.Next()) {
                GamePacket packet;
                if (ParsePacket(*text, packet).Ok && packet.Command == command) return packet;
            }
            std::array<char, 4096> bytes{};
            const ssize_t got = read(fd_, bytes.data(), bytes.size());
            if (got <= 0 || !stream_.Append({bytes.data(), static_cast<std::size_t>(got)}))
                return std::nullopt;
        }
    }

  private:
    int fd_;
    bool connected_ = false;
    PacketStream stream_;
};

// The table's host with seats 2..20 taken by the clients.
struct LatencyHost {
    LatencyHost() {
        sink.Route(server, sink);
        table.State.TablePort = FreePort();
    }

    static int FreePort() {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    // Seat 2 is asked for a card in a trick that seat 1 led.
    void AskSeatTwo() {
        GameState& state = table.State;
        state.GameStarted = true;
        state.RunState = RunState::Running;
        state.Stage = HandStage::Tricks(0);
        state.TrickLeader = 1;
        state.TrickCards = {-1, 41, -1, 46, -1};
        state.Hands[2] = {5, 20, 45, 31, 7, 8, 9, 10, 11, 12, 13, 33, 34};
        state.CurrentSeat = 2;
        state.TurnDone = false;
    }

    TableView view;
    SocketSink sink;
    NoPrompts prompts;
    Random rng{1};
    NoComputer computer;
    Table table{view, sink, prompts, rng, computer};
    TableServer server{table, QHostAddress::LocalHost};
};

struct Figures {
    std::vector<double> micros;
    long long heapPerConnection = 0;
    std::string failure;
};

// Runs a function on the host's thread and waits for it.
void OnHost(QCoreApplication& app, const std::function<void()>& work) {
    QMetaObject::invokeMethod(&app, work, Qt::BlockingQueuedConnection);
}

// The wire text of a client's message, signed with its seat and connection.
std::string SignedWire(GamePacket packet, int seat, int connection) {
    packet.SenderSeat = seat;
    packet.SenderConnection = connection;
    return SerializePacket(packet);
}

// Waits until the host has taken every client's name (five seconds at most).
bool AllJoined(QCoreApplication& app, const LatencyHost& host) {
    for (int wait = 0; wait < 5000; ++wait) {
        bool all = false;
        OnHost(app, [&] { all = host.table.State.WhoList.size() == kClients + 1; });
        if (all) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void RunClients(QCoreApplication& app, LatencyHost& host, int rounds, Figures& figures) {
    long long heapBefore = 0;
    OnHost(app, [&] { heapBefore = HostHeap(); });
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    std::string move;
    for (int k = 0; k < kClients; ++k) {
        auto& client = clients.emplace_back(
            std::make_unique<LoopbackClient>(static_cast<quint16>(host.table.State.TablePort)));
        const std::optional<GamePacket> greeting = client->ReadUntil("TELLME");
        const auto tellMe = greeting ? protocol::Decode<protocol::TellMe>(*greeting) : std::nullopt;
        if (!client->Connected() || !tellMe) {
            figures.failure = "client " + std::to_string(k) + " was not let in";
            return;
        }
        const int connection = tellMe->Connection;
        const int seat = tellMe->Seat;
        const protocol::MyStatus status{"127.0.0.1", "p" + std::to_string(seat), connection};
        client->Send(SignedWire(protocol::Encode(status), seat, connection));
        if (seat == 2) move = SignedWire(protocol::Encode(protocol::MyMove{45}), seat, connection);
    }
    if (!AllJoined(app, host)) {
        figures.failure = "the clients' names did not reach the who list";
        return;
    }
    OnHost(app, [&] { figures.heapPerConnection = (HostHeap() - heapBefore) / kClients; });
    for (int round = 0; round < rounds; ++round) {
        OnHost(app, [&] { host.AskSeatTwo(); });
        const Clock::time_point start = Clock::now();
        clients.front()->Send(move);
        for (auto& client : clients) {
            if (!client->ReadUntil("MOVE")) {
                figures.failure = "a client lost the table in round " + std::to_string(round);
                return;
            }
        }
        figures.micros.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

int Report(const Figures& figures) {
    QTextStream out(stdout);
    if (!figures.failure.empty() || figures.micros.empty()) {
        QTextStream(stderr) << "host latency: " << QString::fromStdString(figures.failure) << "\n";
        return 1;
    }
    out << "MYMOVE in, MOVE out to " << kClients << " clients over loopback, "
        << figures.micros.size() << " rounds (microseconds):\n"
        << "  median " << Percentile(figures.micros, 0.5) << "  p90 "
        << Percentile(figures.micros, 0.9) << "  p99 " << Percentile(figures.micros, 0.99)
        << "  max " << Percentile(figures.micros, 1.0) << "\n"
        << "host heap per connection: " << figures.heapPerConnection << " bytes\n";
    return 0;
}

}  // namespace
}  // namespace trumbello

int main(int argc, char* argv[]) {
    using namespace trumbello;
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    LatencyHost host;
    std::string nickname = "host";
    if (!host.server.StartHosting(nickname)) {
        QTextStream(stderr) << "host latency: the table did not open\n";
        return 1;
    }
    Figures figures;
    std::thread clients([&] {
        RunClients(app, host, rounds, figures);
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    clients.join();
    return Report(figures);
}
