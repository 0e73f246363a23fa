#include "program_copy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/house_rule_fields.h"
#include "settings/qt/ini_settings_store.h"

namespace trumbello::testing_support {

bool Waited(const std::function<bool()>& done, int milliseconds) {
    for (int waited = 0; waited < milliseconds && !done(); waited += 10) QTest::qWait(10);
    return done();
}

namespace {

// The states (the kernel's codes) of the TCP sockets whose local port is `port`.
std::vector<QByteArray> SocketStates(int port) {
    const QString local = QString(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    std::vector<QByteArray> states;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && QString(fields[1]).endsWith(local)) {
                states.push_back(fields[3]);
            }
        }
    }
    return states;
}

}  // namespace

bool Listening(int port) {
    const std::vector<QByteArray> states = SocketStates(port);
    return std::find(states.begin(), states.end(), "0A") != states.end();
}

bool WaitedForListening(int port, int milliseconds) {
    return Waited([port] { return Listening(port); }, milliseconds);
}

int Connections(int port) {
    const std::vector<QByteArray> states = SocketStates(port);
    return static_cast<int>(std::count(states.begin(), states.end(), "01"));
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
    if (prepare) prepare(home_.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home_.path());
    environment.insert("XDG_CONFIG_HOME", home_.path());
    environment.remove("XDG_DATA_HOME");  // the saved game goes under the home folder
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (!language.isEmpty()) {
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
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(kGameMilliseconds);
    output_.clear();
    Start(arguments);
}

Copy::~Copy() {
    if (process_.state() != QProcess::NotRunning) Kill();
}

int Copy::ExitCode(int milliseconds) {
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(milliseconds)) {
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

int Copy::ExitCodeServing(int milliseconds) {
    if (!Waited([this] { return process_.state() == QProcess::NotRunning; }, milliseconds)) {
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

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
    const int before = Connections(port);
    auto client = Client(nickname);
    EXPECT_TRUE(Waited([&] { return Connections(port) > before; }, kStartMilliseconds))
        << nickname.toStdString() << " did not connect";
    return client;
}

}  // namespace trumbello::testing_support
