#pragma once

// The lobby's test fixture: ngircd run by the lobby's own start script, and
// copies of the program as far as the lobby sees them.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "engine/clock.h"
#include "lobby/game_listing_messages.h"
#include "lobby/qt/lobby_server.h"
#include "lobby/qt/lobby_window.h"
#include "net/qt/socket_sink.h"
#include "net/qt/table_client.h"
#include "net/qt/table_server.h"
#include "settings/memory_settings_store.h"
#include "support/reserved_port.h"
#include "support/table_fixture.h"

namespace trumbello::lobby_testing {

constexpr int kWaitMs = 8000;

// The lobby's start script, under a name apart from the servers of the lobby's list.
using IrcServer = testing_support::LobbyServer;

inline LobbySettings Plain(quint16 port, std::string password = "letmedealz") {
    LobbySettings settings;
    settings.PrimaryServer = {"127.0.0.1", port, false};
    settings.ServerPassword = std::move(password);
    return settings;
}

inline LobbySettings Secure(quint16 port) {
    LobbySettings settings;
    settings.PrimaryServer = {"127.0.0.1", port, true};
    return settings;
}

struct SetClock : Clock {
    double Seconds() const override { return now; }
    double now = 1000;
};

// One copy of the program as far as the lobby sees it: a table that can be
// hosted and joined over real sockets, and the lobby window.
struct Player {
    Player(std::string nick, const LobbySettings& settings)
        : nickname(std::move(nick)),
          table(view, sink, prompts, rng, computer),
          server(table, QHostAddress::LocalHost),
          client(table) {
        sink.Route(server, client);
        table.State.Hosting = false;
        table.State.TablePort = tablePort.Number();
        LobbyTable hooks;
        hooks.State = &table.State;
        hooks.Nickname = [this] { return nickname; };
        hooks.ListedAddress = [this] {
            return ListedAddress("127.0.0.1", static_cast<std::uint16_t>(table.State.TablePort));
        };
        hooks.Listening = [this] { return server.Listening() && reachable; };
        hooks.Host = [this] { server.StartHosting(nickname); };
        hooks.ExitHost = [this] { server.ExitHostMode(); };
        hooks.Join = [this](const std::string& address) { client.Join(address, nickname); };
        window = std::make_unique<LobbyWindow>(settings, hooks, clock, store);
        QObject::connect(&server, &TableServer::HostingChanged, &window->Client(),
                         &LobbyClient::HostingChanged);
        QObject::connect(window.get(), &LobbyWindow::noticeRequested,
                         [this](const QString& text) { notices << text; });
        window->SetQuestion([this](const QString& question) {
            questions << question;
            return answer;
        });
    }

    LobbyClient& Lobby() { return window->Client(); }
    bool JoinedWith(const QString& other) {
        return QTest::qWaitFor(
            [&] {
                return Lobby().Protocol().Joined() &&
                       Lobby().Protocol().Names().Contains(other.toStdString());
            },
            kWaitMs);
    }
    bool LogShows(const QString& text) {
        return QTest::qWaitFor([&] { return Lobby().LogText().contains(text); }, kWaitMs);
    }
    QStringList Games() const {
        QStringList games;
        for (int row = 0; row < window->GameList()->count(); ++row) {
            games << window->GameList()->item(row)->text();
        }
        return games;
    }
    bool Lists(const QStringList& games) {
        return QTest::qWaitFor([&] { return Games() == games; }, kWaitMs);
    }
    void Type(const QString& line) {
        window->ChatInput()->setPlainText(line);
        QTest::keyClick(window->ChatInput(), Qt::Key_Return);
    }
    void Select(const QString& entry) {
        const auto found = window->GameList()->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        window->GameList()->setCurrentItem(found.front());
    }
    // Hosts a game from the lobby, which `joiner` joins from its list of
    // games, taking seat 2.
    bool HostsAndSeats(Player& joiner) {
        window->HostGame();
        const QString entry = QString::fromStdString(nickname) + "'s Table () [Waiting]";
        if (!joiner.Lists({entry})) return false;
        joiner.Select(entry);
        joiner.window->JoinSelected();
        return QTest::qWaitFor([&] { return table.State.Seats[2].Kind == SeatKind::Human; },
                               kWaitMs);
    }

    const testing_support::ReservedPort tablePort;
    std::string nickname;
    testing_support::RecordingView view;
    SocketSink sink;
    testing_support::AnswerPrompts prompts;
    Random rng{3};
    testing_support::StandInComputer computer;
    Table table;
    TableServer server;
    TableClient client;
    SetClock clock;
    bool reachable = true;  // false: as if the table could not open its port to others
    MemorySettingsStore store;
    std::unique_ptr<LobbyWindow> window;
    QStringList notices;
    QStringList questions;
    bool answer = true;  // to every question
};

}  // namespace trumbello::lobby_testing
