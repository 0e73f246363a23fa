#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <string>

#include "lobby/irc_lines.h"
#include "lobby/lobby_protocol.h"
#include "lobby/qt/lobby_table.h"

namespace trumbello {

class Clock;

// The lobby's connection to its IRC server: finding a server (the main one
// three times, then each alternate once), the login, the 20-second tick
// (tips, keep-alive, advertising the hosted table, expiry), reconnecting a
// joined connection that was lost, and the chat log. What arrives is handed,
// line by line, to the lobby protocol; what it shows goes out as signals.
class LobbyClient : public QObject, private LobbyOutput {
    Q_OBJECT

  public:
    static constexpr int kTickMilliseconds = 20000;
    static constexpr int kMostAttempts = 6;
    // A server that neither accepts nor refuses within this time counts as not answering.
    static constexpr int kConnectMilliseconds = 15000;
    // Between two attempts, so a restarting server has a moment to come back.
    static constexpr int kRetryMilliseconds = 1000;
    static constexpr int kMostLogCharacters = 5000;
    static constexpr int kKeptLogCharacters = 1000;

    LobbyClient(LobbySettings settings, LobbyTable table, const Clock& clock,
                QObject* parent = nullptr);
    ~LobbyClient() override;

    // "&Connect to The Raravi Vera".
    void Connect();
    // "&Disconnect from The Raravi Vera": closes without a word to the server.
    void Disconnect();
    // The window's timer; public so that tests need not wait 20 seconds.
    void Tick();

    void SendChat(const QString& input);
    void SwitchRoom();
    void Whois(const QString& name);
    // The table opened or closed: advertised or withdrawn while connected. A
    // table nobody else can reach is not advertised, and the log says so.
    void HostingChanged(bool hosting);
    void AdvertiseTable();
    bool TableListening() const;
    // A line of the program's own in the chat log.
    void AddLogLine(const QString& text);

    bool Opened() const { return opened_; }
    bool SocketConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    const LobbyProtocol& Protocol() const { return protocol_; }
    const QString& LogText() const { return log_; }

  signals:
    void logChanged(const QString& text);
    void noticeRequested(const QString& text);
    void tableNoticeRequested(const QString& text);
    void captionChanged(const QString& caption);
    void statusChanged(const QString& status);
    void tipChanged(const QString& tip);
    void listsChanged();
    // The menus: connect enabled while `idle`, disconnect otherwise.
    void connectionStateChanged(bool idle);
    // The nickname the room knows this program by.
    void loggedInAs(const QString& nickname);
    // The lobby's server sees this program at this public address.
    void seenAt(const QString& address);

  private:
    // LobbyOutput
    void Send(std::string_view line) override;
    void Log(std::string_view text) override;
    void Notice(std::string_view text) override;
    void TableNotice(std::string_view text) override;
    void SetCaption(std::string_view caption) override;
    void SetStatus(std::string_view status) override;
    void ListsChanged() override;
    void LoggedInAs(std::string_view nickname) override;
    void SeenAt(std::string_view address) override;
    void Refused(std::string_view logLine) override;

    void TryServer(const std::string& server);
    void AttemptFailed();
    void Connected();
    void Read();
    void Lost();
    void ClearLog();
    void Close();

    LobbySettings settings_;
    LobbyTable table_;
    LobbyProtocol protocol_;
    QTcpSocket socket_;
    QTimer tick_;
    QTimer connectWait_;
    IrcReceiveBuffer buffer_;
    QString log_;
    std::string serverName_;
    int attempts_ = 0;
    int tip_ = 0;
    bool searching_ = false;
    bool live_ = false;
    bool opened_ = false;
    bool reconnecting_ = false;
    int generation_ = 0;
};

}  // namespace trumbello
