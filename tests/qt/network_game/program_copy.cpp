/*
 * Runs copies of the program as child processes and lets a test wait on them. A copy gets its own
 * home folder with settings written before the start, and its standard output is gathered for
 * later checks. Readiness is judged from outside, by asking ss about the sockets on the game's
 * port. The host is started first and waited for until it listens, after which clients connect to
 * the same port.
 */
#include "program_copy.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <string>

#include "engine/house_rule_fields.h"
#include "settings/qt/ini_settings_store.h"

namespace trumbello::testing_support {

// Each look at `done` counts: a condition seen to hold is not asked again,
// where a second look could find it changed already.
bool Waited(const std::function<bool()>& done, int milliseconds) {
    // Only the requested pauses are counted, so a slow `done` stretches the real wait. The pause
    // runs the event loop, which keeps timers and sockets in this process working.
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (done()) return true;
        QTest::qWait(10);
    }
    // With 25 milliseconds the loop looks at 0, 10 and 20, and this look comes at 30; with 0 it is
    // the only one.
    return done();
}

namespace {

// The TCP sockets in `state` ("listening", "established") whose local port
// is `port`, counted from the kernel's socket diagnostics (ss). Asked for
// these alone, they come in one answer; the whole table of sockets
// (/proc/net/tcp), read page by page, may miss a socket or show it twice
// while the sockets of the tests beside this one come and go.
int SocketCount(const char* state, int port) {
    QProcess ss;
    // -H leaves out the heading, so each line of output is one socket and counting newlines counts
    // sockets.
    ss.start("ss", {"-Htn", "state", state, "sport", "=", QString(":%1").arg(port)});
    if (!ss.waitForFinished(5000) || ss.exitCode() != 0) {
        ADD_FAILURE() << "ss could not list the sockets of port " << port;
        return 0;
    }
    return static_cast<int>(ss.readAllStandardOutput().count('\n'));
}

}  // namespace

bool Listening(int port) {
    return SocketCount("listening", port) > 0;
}

bool WaitedForListening(int port, int milliseconds) {
    return Waited([port] { return Listening(port); }, milliseconds);
}

// Only the host's end of a loopback connection has `port` as its local port, so each client counts
// once.
int Connections(int port) {
    return SocketCount("established", port);
}

Copy::Copy(QStringList arguments, const CopyPace& pace) : Copy(std::move(arguments), pace, {}) {}

Copy::Copy(QStringList arguments, const CopyPace& pace,
           const std::function<void(const QString& home)>& prepare, const QString& language)
    : speed_(pace.Speed) {
    IniSettingsStore(home_.path() + "/trumbello/trumbello.ini")
        .Write("Grovane", "Options", "Animation", pace.Animation.toStdString());
    // No copy asks a router on the test machine's network to forward its port.
    IniSettingsStore(home_.path() + "/trumbello/trumbello.ini")
        .Write("Grovane", "Options", "PortMapping", "0");
    // Comes after the default settings, so `prepare` can replace them, and before the program
    // starts.
    if (prepare) prepare(home_.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home_.path());
    environment.insert("XDG_CONFIG_HOME", home_.path());
    environment.remove("XDG_DATA_HOME");  // the saved game goes under the home folder
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (!language.isEmpty()) {
        // These variables take precedence over LANG for the language of messages.
        for (const char* overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.remove(overriding);
        }
        environment.insert("LANG", language);
    }
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(home_.path());
    Start(std::move(arguments));
}

void Copy::Start(QStringList arguments) {
    if (!arguments.contains("--speed")) arguments << "--speed" << speed_;
    process_.start(TRUMBELLO_PROGRAM, arguments);
}

void Copy::Restart(const QStringList& arguments) {
    // Waits for the earlier run to end by itself. The home folder is kept, so the new run finds
    // what the last one saved.
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(kGameMilliseconds);
    output_.clear();
    Start(arguments);
}

Copy::~Copy() {
    if (process_.state() != QProcess::NotRunning) Kill();
}

// Blocks without running this process's event loop. A timeout and a crash both give -1.
int Copy::ExitCode(int milliseconds) {
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(milliseconds)) {
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

// Waits through the event loop, so a relay living in the test's process keeps passing packets
// while the copy finishes.
int Copy::ExitCodeServing(int milliseconds) {
    if (!Waited([this] { return process_.state() == QProcess::NotRunning; }, milliseconds)) {
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

// Returns everything since the start, not just the new part, so repeated looks lose nothing.
QByteArray Copy::Output() {
    output_ += process_.readAllStandardOutput();
    return output_;
}

bool Copy::WaitForLine(int milliseconds) {
    return Waited([this] { return Output().contains('\n'); }, milliseconds);
}

bool GameOverWithItsHistory(const QByteArray& output) {
    const qsizetype end = output.indexOf("Game over\n");
    if (end < 0) return false;
    const QByteArray history = output.mid(end + 10);
    // The history must repeat all that was printed before the end, plus an empty line: "A\nGame
    // over\nA\n\n" passes, and an empty history fails.
    return !history.trimmed().isEmpty() && history == output.left(end) + "\n";
}

void Copy::Kill() {
    process_.kill();
    process_.waitForFinished(kGameMilliseconds);
}

void Copy::Type(const QString& line) {
    process_.write((line + "\n").toUtf8());
    process_.waitForBytesWritten();
}

QStringList RuleOptions(const HouseRules& rules) {
    QStringList options;
    for (const HouseRuleField& field : HouseRuleFields()) {
        options << "--rule"
                << QString::fromStdString(std::string(field.Name) + "=" +
                                          std::to_string(rules.*field.Member));
    }
    return options;
}

std::unique_ptr<Copy> NetworkGame::Host(int joiners, const HouseRules& rules, const CopyPace& pace,
                                        const QStringList& options) {
    QStringList arguments{"--host",      "--port",       QString::number(port),
                          "--auto-play", "--start-when", QString::number(joiners),
                          "--nickname",  "host"};
    arguments << options << RuleOptions(rules);
    auto host = std::make_unique<Copy>(arguments, pace);
    EXPECT_TRUE(WaitedForListening(port));
    return host;
}

std::unique_ptr<Copy> NetworkGame::Client(const QString& nickname) {
    return std::make_unique<Copy>(QStringList{"--connect", QString("127.0.0.1:%1").arg(port),
                                              "--auto-play", "--nickname", nickname});
}

std::unique_ptr<Copy> NetworkGame::ClientInTurn(const QString& nickname) {
    // Counted before the client starts, so the wait ends on a new connection. Seats then follow
    // the order of the calls, which Client alone does not ensure.
    const int before = Connections(port);
    auto client = Client(nickname);
    EXPECT_TRUE(Waited([&] { return Connections(port) > before; }, kStartMilliseconds))
        << nickname.toStdString() << " did not connect";
    return client;
}

}  // namespace trumbello::testing_support
