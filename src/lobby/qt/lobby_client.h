#pragma once

#include <QObject>
#include <QSslError>
#include <QSslSocket>
#include <QString>
#include <QTimer>

#include <optional>
#include <string>

#include "lobby/irc_lines.h"
#include "lobby/lobby_link.h"
#include "lobby/lobby_protocol.h"
#include "lobby/qt/lobby_table.h"

namespace trumbello {

class Clock;
class SettingsStore;

// The lobby's connection to its IRC server: finding a server (the main one
// three times, then each alternate once), the login, the 20-second tick
// (tips, keep-alive, advertising the hosted table, expiry), reconnecting a
// joined connection that was lost, and the chat log. What arrives is handed,
// line by line, to the lobby protocol; what it shows goes out as signals.
// A secure server is reached over TLS and its certificate checked against
// the system's authorities; one that does not verify is refused unless the
// user trusted that very certificate (by its fingerprint) for that server.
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

    // `store` keeps the certificates the user trusted.
    LobbyClient(LobbySettings settings, LobbyTable table, const Clock& clock, SettingsStore& store,
                QObject* parent = nullptr);
    ~LobbyClient() override;

    // "&Connect to The Raravi Vera".
    void Connect();
    // "&Disconnect from The Raravi Vera": closes without a word to the server.
    void Disconnect();
    // The window's timer; public so that tests need not wait 20 seconds.
    void Tick();
    // The user's answer to `certificateRefused`: trusted, the same server is
    // tried again; not, the search goes on with the next server.
    void AnswerCertificate(bool trust);
    // The servers of the next connection (the server box).
    void SetServers(const LobbySettings& servers);

    // While a server is still being sought neither is sent; the log says so.
    // Whether the chat line was taken (else the input keeps it).
    bool SendChat(const QString& input);
    void SwitchRoom();
    void Whois(const QString& name);
    // The table opened or closed: advertised or withdrawn while connected. A
    // table nobody else can reach is not advertised, and the log says so.
    void HostingChanged(bool hosting);
    void AdvertiseTable();
    bool TableListening() const;
    // A line of the program's own in the chat log.
    void AddLogLine(const QString& text);

    bool Opened() const { return link_ != LobbyLink::Closed; }
    bool SocketConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    const LobbySettings& Settings() const { return settings_; }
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
    // The server being tried or in use, for the status bar; empty when none.
    void serverChanged(const QString& server);
    // A server's certificate was refused; `question` asks whether to trust
    // it, and the answer goes to `AnswerCertificate`.
    void certificateRefused(const QString& question);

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

    void TryServer(const std::optional<LobbyServer>& server);
    // `skipServer`: the next attempt goes to the next server of the list.
    void AttemptFailed(bool skipServer = false);
    void Connected();
    void CheckCertificate(const QList<QSslError>& errors);
    void Refuse(const QString& fingerprint, const QString& trusted, const QString& reason);
    void Read();
    void Lost();
    void ClearLog();
    void Close();
    // The menus follow the link whenever it comes to rest or leaves it.
    void Move(LobbyEvent event);
    bool ReadyToSend();

    LobbySettings settings_;
    LobbyTable table_;
    SettingsStore& store_;
    LobbyProtocol protocol_;
    QSslSocket socket_;
    QTimer tick_;
    QTimer connectWait_;
    IrcReceiveBuffer buffer_;
    QString log_;
    LobbyServer server_;
    QString refusedFingerprint_;  // set while the user is asked about it
    int attempts_ = 0;
    int tip_ = 0;
    LobbyLink link_ = LobbyLink::Closed;
    int generation_ = 0;  // a timer or a line of an attempt that has ended is not acted on
};

}  // namespace trumbello
