// The host's window and session, run on the home machine of the router test
// bed: the table's port is forwarded once the router agrees, the status line
// and one chat line say where players on the internet join, the table's
// address is the router's, and the forwarding goes at Exit Host Mode; hosting
// again on another port forwards that one instead.
//   mapping_lifetime ROUTER_NAMESPACE OUTSIDE_ADDRESS
// Exits 0 when every check held.

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/prompts.h"
#include "settings/memory_settings_store.h"
#include "table/card_pictures.h"
#include "table/chat_log.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

namespace {

struct Yes : trumbello::Prompts {
    bool AskYesNo(std::string_view, int) override { return true; }
};

bool Check(bool holds, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
    return holds;
}

bool Waited(const std::function<bool()>& done, int milliseconds) {
    for (int waited = 0; waited < milliseconds && !done(); waited += 20) QTest::qWait(20);
    return done();
}

// Whether the router's nftables forward `port` to this machine.
bool Forwarded(const QString& router, int port) {
    QProcess nft;
    nft.start("ip", {"netns", "exec", router, "nft", "list", "chain", "inet", "filter",
                     "prerouting_miniupnpd"});
    nft.waitForFinished();
    return nft.readAllStandardOutput().contains(QString("dport %1 dnat").arg(port).toUtf8());
}

int ChatLinesWith(const trumbello::FormMain& window, const QString& text) {
    const auto* chat = window.findChild<trumbello::ChatLog*>();
    return chat == nullptr ? 0 : static_cast<int>(chat->toPlainText().count(text));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString router = argv[1];
    const QString outside = argv[2];
    Yes prompts;
    trumbello::MemorySettingsStore settings;
    trumbello::CardPictures pictures;
    trumbello::SoundPlayer sounds;
    sounds.SetEnabled(false);
    trumbello::FormMain window(pictures, sounds);
    trumbello::TableSession session(window, prompts, settings, 7);
    session.AllowPortMapping(true, trumbello::kDefaultLeaseSeconds);
    bool ok = true;
    for (const int port : {7020, 7021}) {
        session.GetTable().State.TablePort = port;
        session.HostTable();
        const QString open = QString(
                                 "Players on the internet can join at %1:%2 (the port is "
                                 "open on your router).")
                                 .arg(outside)
                                 .arg(port);
        ok = Check(Waited([&] { return window.StatusText() == open; }, 15000),
                   "the status line says: " + open.toStdString()) &&
             ok;
        ok = Check(Forwarded(router, port), "the router forwards port " + std::to_string(port)) &&
             ok;
        ok = Check(!Forwarded(router, 7020 + 7021 - port), "and no other port") && ok;
        ok = Check(ChatLinesWith(window, open) == 1, "one chat line says so") && ok;
        ok = Check(session.Server().JoinAddress() == outside + ":" + QString::number(port),
                   "the table is joined at the router's address") &&
             ok;
        session.ExitHostMode();
        ok = Check(Waited([&] { return !Forwarded(router, port); }, 5000),
                   "the forwarding is gone after Exit Host Mode") &&
             ok;
    }
    return ok ? 0 : 1;
}
