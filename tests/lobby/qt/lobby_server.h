#pragma once

// ngircd, run by the lobby's own start script (scripts/lobby-server.sh, named
// by TRUMBELLO_LOBBY_SERVER) on loopback ports, for tests of the lobby.

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "support/reserved_port.h"

namespace trumbello::testing_support {

// ngircd, run by the lobby's own start script: plain on one port, TLS on
// another, with the certificate the script makes in a folder of its own
// unless `Set` gives it one (or any other of the script's settings).
class LobbyServer {
  public:
    static constexpr int kServerWaitMs = 8000;
    static constexpr int kAnswerWaitMs = 30000;

    LobbyServer() {
        Set("LOBBY_LISTEN", "127.0.0.1");
        Set("LOBBY_DIR", folder_.path());
    }
    ~LobbyServer() { Stop(); }

    void Set(const QString& name, const QString& value) { environment_.insert(name, value); }
    bool Start() {
        output_.clear();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setProcessEnvironment(environment_);
        process_.start("bash",
                       {TRUMBELLO_LOBBY_SERVER, QString::number(port_), QString::number(tlsPort_)});
        if (!process_.waitForStarted(kServerWaitMs)) return false;
        // Making the certificate and starting ngircd can take long on a busy
        // machine; a script that has given up ends the wait at once.
        const QDeadlineTimer deadline(kAnswerWaitMs);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            if (Answers(port_) && Answers(tlsPort_)) return true;
            QTest::qWait(50);
        }
        return false;
    }
    void Stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        process_.waitForFinished(kServerWaitMs);
    }
    quint16 Port() const { return port_; }
    quint16 TlsPort() const { return tlsPort_; }
    // Where the script keeps the certificate it made.
    QString Folder() const { return environment_.value("LOBBY_DIR"); }
    // The fingerprint the script printed for its certificate.
    QString Fingerprint() {
        output_ += QString::fromUtf8(process_.readAll());
        const QRegularExpression line("certificate SHA-256 fingerprint ([0-9A-F:]{95})");
        return line.match(output_).captured(1);
    }
    // Everything it printed, ngircd's log included.
    QString Output() {
        output_ += QString::fromUtf8(process_.readAll());
        return output_;
    }

  private:
    static bool Answers(quint16 port) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected(100);
    }

    // Both ports stay the server's while the object lives, also while it is
    // stopped or restarted.
    const ReservedPort plain_;
    const ReservedPort tls_;
    const quint16 port_ = static_cast<quint16>(plain_.Number());
    const quint16 tlsPort_ = static_cast<quint16>(tls_.Number());
    QTemporaryDir folder_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess process_;
    QString output_;
};

}  // namespace trumbello::testing_support
