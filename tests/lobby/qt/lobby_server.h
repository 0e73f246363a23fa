#pragma once

// ngircd, run by the lobby's own start script (scripts/lobby-server.sh, named
// by TRUMBELLO_LOBBY_SERVER) on a loopback port, for tests of the lobby.

#include <QProcess>
#include <QTcpSocket>
#include <QTest>

namespace trumbello::testing_support {

class LobbyServer {
  public:
    static constexpr int kServerWaitMs = 8000;

    explicit LobbyServer(quint16 port) : port_(port) {}
    ~LobbyServer() { Stop(); }

    bool Start() {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start("bash", {TRUMBELLO_LOBBY_SERVER, QString::number(port_)});
        if (!process_.waitForStarted(kServerWaitMs)) return false;
        for (int tries = 0; tries < 100; ++tries) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            if (probe.waitForConnected(100)) return true;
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

  private:
    quint16 port_;
    QProcess process_;
};

}  // namespace trumbello::testing_support
