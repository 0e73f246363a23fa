/*
 * Runs the lobby's connection from socket signals and timers, with link_ as the state that Move
 * changes. Connect starts with the primary server; a failure goes to AttemptFailed, which waits
 * and hands the next server to TryServer until the attempts run out. Once a server is reached,
 * Connected sends the login lines, and Read passes each received line to protocol_, which reports
 * back through this object. Retries and the read loop compare generation_ with the number they
 * started with, to notice that their attempt or connection has been replaced.
 */
#include "lobby/qt/lobby_client.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

#include "engine/game_state.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation tools, so tipChanged carries the
// untranslated source text.
constexpr std::array<const char*, 6> kTips = {
    QT_TRANSLATE_NOOP(
        "Lobby", "Highlight a game and hold down your right mouse button for game information..."),
    QT_TRANSLATE_NOOP("Lobby", "Useful online help is available by hitting F1 at any time..."),
    QT_TRANSLATE_NOOP(
        "Lobby", "Names following the table name on game list indicate who is in that game..."),
    QT_TRANSLATE_NOOP("Lobby",
                      "To join a game highlight the game at the top and click the JOIN button..."),
    QT_TRANSLATE_NOOP("Lobby",
                      "There is no charge for this service, enjoy it all you want for free!"),
    QT_TRANSLATE_NOOP(
        "Lobby", "Disruptive behavior here is not tolerated and will result in an immediate ban.")};

QString ServerName(const LobbyServer& server) {
    return QText(LobbyServerName(server));
}

}  // namespace

// settings_ copies the argument and protocol_ then moves from it. Members are initialised in the
// order the class declares them, so settings_ must be declared before both protocol_ and server_.
LobbyClient::LobbyClient(LobbySettings settings, LobbyTable table, const Clock& clock,
                         SettingsStore& store, QObject* parent)
    : QObject(parent),
      settings_(settings),
      table_(std::move(table)),
      store_(store),
      protocol_(*this, clock, std::move(settings)),
      server_(settings_.PrimaryServer) {
    tick_.setInterval(kTickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &LobbyClient::Tick);
    tick_.start();
    connectWait_.setSingleShot(true);
    connectWait_.setInterval(kConnectMilliseconds);
    connect(&connectWait_, &QTimer::timeout, this, [this] {
        if (IsSearching(link_)) AttemptFailed();
    });
    // On a secure server this signal comes before the TLS handshake is done. The login waits for
    // `encrypted`, so the password and channel key are not sent in the clear.
    connect(&socket_, &QSslSocket::connected, this, [this] {
        if (!server_.Secure) Connected();
    });
    connect(&socket_, &QSslSocket::encrypted, this, &LobbyClient::Connected);
    connect(&socket_, &QSslSocket::sslErrors, this, &LobbyClient::CheckCertificate);
    connect(&socket_, &QSslSocket::readyRead, this, &LobbyClient::Read);
    connect(&socket_, &QSslSocket::disconnected, this, &LobbyClient::Lost);
    // During a search an error ends the attempt. Once online, it counts as a loss only if the
    // socket has left the connected state.
    connect(&socket_, &QSslSocket::errorOccurred, this, [this] {
        if (IsSearching(link_)) {
            AttemptFailed();
        } else if (IsOnline(link_) && socket_.state() != QAbstractSocket::ConnectedState) {
            Lost();
        }
    });
}

// The socket closes without telling anyone: the window may be half gone.
LobbyClient::~LobbyClient() {
    socket_.disconnect(this);
    socket_.abort();
}

void LobbyClient::Connect() {
    ClearLog();
    std::string nickname = table_.Nickname ? table_.Nickname() : std::string();
    if (nickname.empty()) {
        // The upper bound is exclusive, so the number runs from 1 to 50.
        nickname = "NoName" + std::to_string(QRandomGenerator::global()->bounded(1, 51));
    }
    protocol_.Begin(nickname, false);
    emit captionChanged(" The Raravi Vera");
    Move(LobbyEvent::Open);
    attempts_ = 0;
    refusedFingerprint_.clear();
    emit statusChanged(QT_TRANSLATE_NOOP("Lobby", "Searching..."));
    Log(tr("Searching for The Raravi Vera...").toStdString());
    Log("");
    TryServer(settings_.PrimaryServer);
}

// Signals only when the link enters or leaves idle; steps between two busy states stay silent.
void LobbyClient::Move(LobbyEvent event) {
    const bool wasIdle = IsIdle(link_);
    link_ = NextLink(link_, event);
    if (IsIdle(link_) != wasIdle) emit connectionStateChanged(IsIdle(link_));
}

void LobbyClient::TryServer(const std::optional<LobbyServer>& server) {
    Close();
    // Drops an unfinished line from the previous server, which would otherwise be joined to the
    // first bytes of the new one.
    buffer_.Clear();
    Move(LobbyEvent::Attempt);
    // Outdates retries and callbacks still waiting from an earlier attempt.
    ++generation_;
    if (!server) {
        // An alternate that is not set: the next attempt, after the event loop had its turn.
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (IsSearching(link_) && generation == generation_) AttemptFailed();
        });
        return;
    }
    server_ = *server;
    emit serverChanged(tr("Trying %1...").arg(ServerName(server_)));
    connectWait_.start();
    if (server_.Secure) {
        socket_.connectToHostEncrypted(QText(server_.Host), server_.Port);
    } else {
        socket_.connectToHost(QText(server_.Host), server_.Port);
    }
}

// Ends the current attempt and schedules the next, or gives up after kMostAttempts. With
// `skipServer` the remaining tries of the main server are passed over: a failure at attempt 0
// raises attempts_ to 1, then to 3, the first alternate.
void LobbyClient::AttemptFailed(bool skipServer) {
    connectWait_.stop();
    Close();
    const int failed = attempts_++;
    if (skipServer) attempts_ = std::max(attempts_, kFirstAlternateAttempt);
    if (attempts_ >= kMostAttempts) {
        Move(LobbyEvent::GaveUp);
        emit serverChanged("");
        emit statusChanged(QT_TRANSLATE_NOOP("Lobby", "Not Connected"));
        // The notice is held back while the link is wanted back, so repeated reconnecting does not
        // raise it each time.
        if (!WantedBack(link_)) {
            Notice(tr("Could not connect to The Raravi Vera.  The server may be temporarily down "
                      "or you may no longer be connected to the Internet.  Please try again.")
                       .toStdString());
        }
        return;
    }
    if (failed == 0) {
        Log("");
        Log(tr("Main Raravi Vera location not answering, now trying alternative sites.")
                .toStdString());
    }
    Move(LobbyEvent::AttemptFailed);
    const int generation = ++generation_;
    // Both checks are needed: the user may have disconnected during the wait, or a new Connect may
    // have started a search of its own.
    QTimer::singleShot(kRetryMilliseconds, this, [this, generation] {
        if (!IsSearching(link_) || generation != generation_) return;
        // Begin comes before the connection because it tells protocol_ whether this is an
        // alternate, and LoginLines sends PASS to the main server only.
        protocol_.Begin(protocol_.Nickname(), attempts_ >= kFirstAlternateAttempt);
        TryServer(LobbyServerForAttempt(settings_, attempts_));
    });
}

void LobbyClient::Connected() {
    connectWait_.stop();
    Move(LobbyEvent::Reached);
    const QString name = ServerName(server_);
    const QString how = server_.Secure ? tr("encrypted (TLS)") : tr("not encrypted");
    emit serverChanged(name + ", " + how);
    Log("");
    Log(tr("Using the lobby server %1, %2.").arg(name, how).toStdString());
    Log(tr("The Raravi Vera has been located, attempting to log-in. ").toStdString());
    Log(" ");
    const std::string localIp = socket_.localAddress().toString().toStdString();
    for (const std::string& line : protocol_.LoginLines(localIp)) Send(line);
}

// Changes only the list that later attempts read. A connection already open stays on server_, and
// the password and channel key are left as they were.
void LobbyClient::SetServers(const LobbySettings& servers) {
    settings_.PrimaryServer = servers.PrimaryServer;
    settings_.AlternateServers = servers.AlternateServers;
}

void LobbyClient::Read() {
    const QByteArray data = socket_.readAll();
    // Handling a line can end this connection or start another, which raises generation_. The
    // remaining lines belong to the old connection and must not reach protocol_.
    const int generation = generation_;
    for (const std::string& line : buffer_.Add(std::string_view(data.constData(), data.size()))) {
        protocol_.HandleLine(line);
        if (generation != generation_) return;  // the line closed the connection
    }
    if (buffer_.Overflowed()) {
        Log(tr("The lobby server sent a line too long to read; the connection is closed.")
                .toStdString());
        socket_.abort();
        Lost();
    }
}

// A connection that was joined comes back; one that was not stays closed.
void LobbyClient::Lost() {
    // One loss can arrive through both `disconnected` and `errorOccurred`; a call that finds the
    // link no longer online does nothing.
    if (!IsOnline(link_)) return;
    // Read before protocol_.End(), which clears the joined state.
    const bool wasJoined = protocol_.Joined();
    Move(wasJoined ? LobbyEvent::LostJoined : LobbyEvent::Dropped);
    ++generation_;
    emit statusChanged(QT_TRANSLATE_NOOP("Lobby", "Not Connected"));
    emit serverChanged("");
    protocol_.End();
    emit captionChanged(" The Raravi Vera");
    ClearLog();
    if (!wasJoined) return;  // one that was on its way back stays so, for the tick
    Log(tr("Trying to reconnect to The Raravi Vera...").toStdString());
    // Waits for the event loop so that the new connection does not start inside the socket's own
    // signal. The link is checked again because Disconnect may run first.
    QTimer::singleShot(0, this, [this] {
        if (link_ == LobbyLink::Rejoining) Connect();
    });
}

void LobbyClient::Disconnect() {
    // The link moves before the socket is aborted: abort can emit `disconnected`, and Lost decides
    // by the state it finds then.
    Move(LobbyEvent::Close);
    refusedFingerprint_.clear();
    connectWait_.stop();
    ++generation_;
    Close();
    protocol_.End();
    ClearLog();
    emit captionChanged(" The Raravi Vera");
    emit statusChanged(QT_TRANSLATE_NOOP("Lobby", "Not Connected"));
    emit serverChanged("");
}

void LobbyClient::Close() {
    socket_.abort();
}

// The regular round: it restarts a connection waiting to rejoin, shows the next tip, repeats a
// hosted table's advertisement, refreshes the status and drops stale games.
void LobbyClient::Tick() {
    if (link_ == LobbyLink::Rejoining) Connect();
    // Wraps around: with six tips, index 5 is followed by 0.
    tip_ = (tip_ + 1) % static_cast<int>(kTips.size());
    emit tipChanged(kTips[static_cast<std::size_t>(tip_)]);
    const bool joined = protocol_.Joined() && SocketConnected();
    if (joined && table_.State && table_.State->Hosting) AdvertiseTable();
    if (joined) {
        emit statusChanged(protocol_.OnAlternate()
                               ? QT_TRANSLATE_NOOP("Lobby", "Connected (Backup)")
                               : QT_TRANSLATE_NOOP("Lobby", "Connected"));
        // Sent on each joined tick without waiting for a PING, which keeps traffic flowing on a
        // quiet connection.
        Send("PONG " + server_.Host);
    } else {
        emit statusChanged(QT_TRANSLATE_NOOP("Lobby", "Not Connected"));
    }
    // Runs whether joined or not; an expired game leaves the list at the next tick, not at the
    // exact second.
    protocol_.ExpireGames();
}

}  // namespace trumbello
