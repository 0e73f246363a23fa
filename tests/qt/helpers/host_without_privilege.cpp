// Hosts a table on the default port 702 as an ordinary user, who may not
// listen on a port below 1024: the table must open for play on this machine,
// without a listener, and the chat must say how to let others join. Exits 0
// when it does, 1 when not, 77 when this machine lets anybody use port 702.

#include <QCoreApplication>
#include <QHostAddress>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "net/qt/table_server.h"
#include "support/table_fixture.h"

namespace {

constexpr int kSkipped = 77;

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

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    if (geteuid() == 0) {
        std::fputs("run this as an ordinary user, not as root\n", stderr);
        return 1;
    }
    trumbello::testing_support::TableFixture fixture;
    fixture.state.Hosting = false;
    if (fixture.state.TablePort >= FirstUnprivilegedPort()) {
        std::fputs("SKIPPED: ordinary users may listen on the table port here\n", stderr);
        return kSkipped;
    }
    trumbello::TableServer server(fixture.table, QHostAddress::LocalHost);
    std::string nickname = "player";
    const bool opened = server.StartHosting(nickname);
    const auto& lines = fixture.view.chatLines;
    bool ok = Check(opened, "the table opens");
    ok = Check(fixture.state.Hosting, "the program hosts") && ok;
    ok = Check(!server.Listening(), "nothing listens") && ok;
    ok = Check(fixture.view.notices.empty(), "no notice is shown") && ok;
    ok = Check(lines.size() == 1, "the chat says one line") && ok;
    if (!lines.empty()) {
        std::fprintf(stderr, "chat: %s\n", lines.front().c_str());
        ok = Check(lines.front().starts_with("&&& Port 702 needs administrator rights"),
                   "the line names the port") &&
             ok;
        ok = Check(lines.front().find("/PORTCHANGE 7020") != std::string::npos,
                   "the line shows how to change the port") &&
             ok;
    }
    return ok ? 0 : 1;
}
