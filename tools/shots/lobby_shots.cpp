// trumbello-lobby-shots: starts a lobby server (scripts/lobby-server.sh, run
// from the source folder), lets two players meet there, one hosting a table,
// and saves pictures of the lobby window. The folder is its argument.

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "engine/clock.h"
#include "lobby/game_listing_messages.h"
#include "lobby/qt/lobby_window.h"
#include "settings/memory_settings_store.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"
#include "ui/program_language.h"

namespace {

using namespace trumbello;

// Says yes to each question at once, so that the run never waits for a person.
class ShotPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
};

// Binding port 0 lets the system choose an unused port. The probe closes on return, which leaves
// the port to the program that is to listen on it.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Handles events while it waits, which the players in this process need in order to get on. False
// after ten seconds.
bool WaitFor(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 10000);
}

// A copy of the program as far as the lobby goes: a table and its lobby window.
struct Player {
    Player(const std::string& nickname, quint16 lobbyPort, CardPictures& pictures,
           SoundPlayer& sounds)
        : window(pictures, sounds), session(window, prompts, settings, 7) {
        session.SetNickname(nickname);
        session.GetTable().State.TablePort = FreePort();
        LobbySettings lobbySettings;
        lobbySettings.PrimaryServer.Port = lobbyPort;
        LobbyTable table;
        // State points into this object and the callbacks capture this, so a Player has to stay
        // where it was built for as long as its lobby lives.
        table.State = &session.GetTable().State;
        table.Nickname = [this] { return session.Nickname(); };
        table.ListedAddress = [this] {
            return ListedAddress("127.0.0.1",
                                 static_cast<std::uint16_t>(session.GetTable().State.TablePort));
        };
        table.Host = [this] { session.HostTable(); };
        lobby = std::make_unique<LobbyWindow>(lobbySettings, table, SteadyClock(), settings);
        // Carries the table server's changes of hosting to the lobby client; it can be made only
        // now that the lobby exists.
        QObject::connect(&session.Server(), &TableServer::HostingChanged, &lobby->Client(),
                         &LobbyClient::HostingChanged);
        lobby->SetQuestion([](const QString&) { return true; });
    }
    bool Joined() const { return lobby->Client().Protocol().Joined(); }
    // Types as a player would: the text goes into the input and the Return key sends it.
    void Say(const QString& line) {
        lobby->ChatInput()->setPlainText(line);
        QTest::keyClick(lobby->ChatInput(), Qt::Key_Return);
    }

    // The order of these fields matters. The session is built from the window, prompts and
    // settings, and the lobby calls back into the session, so each is built after what it uses and
    // destroyed before it.
    ShotPrompts prompts;
    MemorySettingsStore settings;
    FormMain window;
    TableSession session;
    std::unique_ptr<LobbyWindow> lobby;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallTranslations(app, QLocale::system());
    const QDir folder(argc > 1 ? argv[1] : ".");
    const quint16 port = FreePort();
    // On loopback only, its TLS certificate in a folder of its own.
    const QTemporaryDir certificate;
    // Starts from the system's environment, because the one set below replaces the whole
    // environment of the process and bash still needs its search path.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LOBBY_LISTEN", "127.0.0.1");
    environment.insert("LOBBY_DIR", certificate.path());
    // Declared after the certificate folder, so the folder outlives the process object.
    QProcess server;
    server.setProcessEnvironment(environment);
    server.start("bash",
                 {"scripts/lobby-server.sh", QString::number(port), QString::number(FreePort())});
    // The script needs time before the server listens, so a connection is tried again and again,
    // each for up to 100 ms, until one is accepted.
    const bool up = WaitFor([port] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected(100);
    });
    CardPictures pictures;
    SoundPlayer sounds;
    sounds.SetEnabled(false);
    Player ann("ann", port, pictures, sounds);
    Player bob("bob", port, pictures, sounds);
    Player cy("cy", port, pictures, sounds);
    // A failed step only clears this flag: the run goes on, later pictures are still tried, and
    // the exit code reports it.
    bool saved = up;
    for (Player* player : {&ann, &cy, &bob}) {
        player->lobby->Enter();
        // The wait stands left of && so that it happens even after a failure. Each player has
        // joined, or run out of time, before the next one enters.
        saved = WaitFor([player] { return player->Joined(); }) && saved;
    }
    ann.lobby->HostGame();
    cy.lobby->HostGame();
    ann.Say("Anyone for a game to 500? Partners, no blind nil.");
    cy.Say("We are three, one seat left at mine");
    // Both hosted tables must have reached bob's own list, since his window is the one pictured.
    saved = WaitFor([&bob] { return bob.lobby->GameList()->count() == 2; }) && saved;
    bob.Say("I'll take ann's table");
    QTest::qWait(500);
    QListWidget* games = bob.lobby->GameList();
    games->setCurrentRow(0);
    bob.lobby->raise();
    QTest::qWait(300);
    saved = bob.lobby->grab().save(folder.filePath("lobby.png")) && saved;
    bob.lobby->ShowGameInfo(true);
    QTest::qWait(300);
    saved = bob.lobby->grab().save(folder.filePath("lobby-game-info.png")) && saved;
    // Asks the server to end and gives it five seconds to do so before its process object is
    // destroyed.
    server.terminate();
    server.waitForFinished(5000);
    return saved ? 0 : 1;
}
