// Hosts a table on the default port 702 as an ordinary user, who may not
// listen on a port below 1024. With a port from 7020 on free, the table opens
// there and the chat says where others join; with none free, it opens for play
// on this machine, without a listener, and the chat says how to choose a port.
// Exits 0 when both hold, 1 when not, 77 when this machine lets anybody use
// port 702.

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "net/qt/table_server.h"
#include "support/table_fixture.h"

namespace {

constexpr int kSkipped = 77;
constexpr int kFirstFallback = 7020;
constexpr int kFallbacks = 20;

// Ports from this one on need no rights; Linux lets the administrator lower it.
int FirstUnprivilegedPort() {
    std::ifstream file("/proc/sys/net/ipv4/ip_unprivileged_port_start");
    int port = 1024;
    file >> port;
    return port;
}

bool Check(bool holds, const char* what) {
    if (!holds) std::fprintf(stderr, "FAILED: %s\n", what);
    return holds;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Other programs hold the ports from 7020 on, `count` of them.
std::vector<std::unique_ptr<QTcpServer>> TakePorts(int count) {
    std::vector<std::unique_ptr<QTcpServer>> taken;
    for (int port = kFirstFallback; port < kFirstFallback + count; ++port) {
        taken.push_back(std::make_unique<QTcpServer>());
        taken.back()->listen(QHostAddress::LocalHost, static_cast<quint16>(port));
    }
    return taken;
}

// Port 7020 is taken: the table opens on a later one and says so.
bool OpensOnAFreePort() {
    const auto taken = TakePorts(1);
    trumbello::testing_support::TableFixture fixture;
    fixture.state.Hosting = false;
    trumbello::TableServer server(fixture.table, QHostAddress::LocalHost);
    std::string nickname = "player";
    bool ok = Check(server.StartHosting(nickname), "the table opens");
    ok = Check(server.Listening(), "the table listens") && ok;
    const int port = server.Port();
    ok = Check(port > kFirstFallback && port < kFirstFallback + kFallbacks,
               "on a free port after 7020") &&
         ok;
    ok = Check(fixture.state.TablePort == port, "the table keeps that port") && ok;
    const auto& lines = fixture.view.chatLines;
    ok = Check(lines.size() == 1, "the chat says one line") && ok;
    if (lines.empty()) return false;
    std::fprintf(stderr, "chat: %s\n", lines.front().c_str());
    const std::string where = ":" + std::to_string(port) + ".";
    ok = Check(lines.front().starts_with("&&& Port 702 needs administrator rights, so this table "
                                         "is hosted on port " +
                                         std::to_string(port)),
               "the line names both ports") &&
         ok;
    return Check(Contains(lines.front(), where), "the line gives the address to join") && ok;
}

// Every port tried is taken: the table opens without a listener.
bool OpensWithoutAListener() {
    const auto taken = TakePorts(kFallbacks);
    trumbello::testing_support::TableFixture fixture;
    fixture.state.Hosting = false;
    trumbello::TableServer server(fixture.table, QHostAddress::LocalHost);
    std::string nickname = "player";
    bool ok = Check(server.StartHosting(nickname), "the table opens for play here");
    ok = Check(fixture.state.Hosting, "the program hosts") && ok;
    ok = Check(!server.Listening(), "nothing listens") && ok;
    ok = Check(fixture.view.notices.empty(), "no notice is shown") && ok;
    const auto& lines = fixture.view.chatLines;
    ok = Check(lines.size() == 1, "the chat says one line") && ok;
    if (lines.empty()) return false;
    std::fprintf(stderr, "chat: %s\n", lines.front().c_str());
    ok = Check(lines.front().starts_with("&&& Port 702 needs administrator rights"),
               "the line names the port") &&
         ok;
    return Check(Contains(lines.front(), "/PORTCHANGE"), "the line shows how to change the port") &&
           ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    if (geteuid() == 0) {
        std::fputs("run this as an ordinary user, not as root\n", stderr);
        return 1;
    }
    if (trumbello::GameState().TablePort >= FirstUnprivilegedPort()) {
        std::fputs("SKIPPED: ordinary users may listen on the table port here\n", stderr);
        return kSkipped;
    }
    const bool moved = OpensOnAFreePort();
    const bool withoutListener = OpensWithoutAListener();
    return moved && withoutListener ? 0 : 1;
}
