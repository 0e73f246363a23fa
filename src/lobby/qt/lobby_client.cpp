/*
 * Keeps one socket to a lobby server and passes its lines to the protocol, which calls back
 * through the LobbyOutput overrides to send, log and report. Connect starts a search; TryServer
 * and AttemptFailed then alternate until Connected takes over or the attempts run out. While
 * searching_ is set, an attempt or the pause before the next is pending; live_ marks an
 * established link, opened_ a connection the player asked for, reconnecting_ one being restored. A
 * delayed callback compares generation_ with the value it captured, so one left over from an
 * earlier attempt does nothing.
 */
#include "lobby/qt/lobby_client.h"

#include <QRandomGenerator>

#include <array>

#include "engine/game_state.h"
#include "lobby/table_listing.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

constexpr std::array<const char*, 6> kTips = {
    "Highlight a game and hold down your right mouse button for game information...",
    "Useful online help is available by hitting F1 at any time...",
    "Names following the table name on game list indicate who is in that game...",
    "To join a game highlight the game at the top and click the JOIN button...",
    "There is no charge for this service, enjoy it all you want for free!",
    "Disruptive behavior here is not tolerated and will result in an immediate ban."};

}  // namespace

// The settings are copied into settings_ because the parameter itself is then moved into
// protocol_; serverName_ therefore reads the member, not the parameter.
LobbyClient::LobbyClient(LobbySettings settings, LobbyTable table, const Clock& clock,
                         QObject* parent)
    : QObject(parent),
      settings_(settings),
      table_(std::move(table)),
      protocol_(*this, clock, std::move(settings)),
      serverName_(settings_.PrimaryServer) {
    tick_.setInterval(kTickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &LobbyClient::Tick);
    tick_.start();
    connectWait_.setSingleShot(true);
    connectWait_.setInterval(kConnectMilliseconds);
    connect(&connectWait_, &QTimer::timeout, this, [this] {
        if (searching_) AttemptFailed();
    });
    connect(&socket_, &QTcpSocket::connected, this, &LobbyClient::Connected);
    connect(&socket_, &QTcpSocket::readyRead, this, &LobbyClient::Read);
    connect(&socket_, &QTcpSocket::disconnected, this, &LobbyClient::Lost);
    // During a search an error ends the attempt. On a live link it counts as a loss only once the
    // socket has left the connected state.
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
        if (searching_) {
            AttemptFailed();
        } else if (live_ && socket_.state() != QAbstractSocket::ConnectedState) {
            Lost();
        }
    });
}

// The socket closes without telling anyone: the window may be half gone.
LobbyClient::~LobbyClient() {
    // abort() on a connected socket emits disconnected, which would run Lost, so the signals are
    // cut first.
    socket_.disconnect(this);
    socket_.abort();
}

void LobbyClient::Connect() {
    ClearLog();
    std::string nickname = table_.Nickname ? table_.Nickname() : std::string();
    if (nickname.empty()) {
        // bounded() excludes its upper limit, so the fallback names run from NoName1 to NoName50.
        nickname = "NoName" + std::to_string(QRandomGenerator::global()->bounded(1, 51));
    }
    serverName_ = settings_.PrimaryServer;
    protocol_.Begin(nickname, false);
    emit captionChanged(" The Raravi Vera");
    emit connectionStateChanged(false);
    opened_ = true;
    // A new search starts at the first attempt. reconnecting_ is left as it is, because
    // AttemptFailed needs it to tell a background retry from the player's own request.
    attempts_ = 0;
    emit statusChanged("Searching...");
    Log("Searching for The Raravi Vera...");
    Log("");
    TryServer(serverName_);
}

void LobbyClient::TryServer(const std::string& server) {
    Close();
    buffer_.Clear();
    serverName_ = server;
    searching_ = true;
    // Outdates the callbacks still waiting from the previous attempt.
    ++generation_;
    if (server.empty()) {
        // An alternate that is not set: the next attempt, after the event loop had its turn.
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (searching_ && generation == generation_) AttemptFailed();
        });
        return;
    }
    // Started before connectToHost, so that a failure signalled during that call finds the timer
    // running and stops it in AttemptFailed.
    connectWait_.start();
    socket_.connectToHost(QText(server), settings_.Port);
}

// Counts the failure and either gives up or plans the next attempt. With attempts_ at 1 or 2 the
// protocol begins again as on the main server, from 3 to 5 as on an alternate, and the sixth
// failure ends the search.
void LobbyClient::AttemptFailed() {
    connectWait_.stop();
    Close();
    searching_ = false;
    ++attempts_;
    if (attempts_ >= kMostAttempts) {
        emit connectionStateChanged(true);
        emit statusChanged("Not Connected");
        // A failed reconnect shows no notice: reconnecting_ and opened_ stay set, so the next Tick
        // starts another search.
        if (!reconnecting_) {
            Notice(
                "Could not connect to The Raravi Vera.  The server may be temporarily down "
                "or you may no longer be connected to the Internet.  Please try again.");
        }
        return;
    }
    if (attempts_ == 1) {
        Log("");
        Log("Main Raravi Vera location not answering, now trying alternative sites.");
    }
    // Stays set during the pause as well, which keeps Tick from starting a second search
    // meanwhile.
    searching_ = true;
    const int generation = ++generation_;
    QTimer::singleShot(kRetryMilliseconds, this, [this, generation] {
        if (!searching_ || generation != generation_) return;
        protocol_.Begin(protocol_.Nickname(), attempts_ >= 3);
        TryServer(LobbyServerForAttempt(settings_, attempts_));
    });
}

void LobbyClient::Connected() {
    connectWait_.stop();
    // From here on a socket error is handled as a lost connection, no longer as a failed attempt.
    searching_ = false;
    live_ = true;
    Log("");
    Log("The Raravi Vera has been located, attempting to log-in. ");
    Log(" ");
    const std::string localIp = socket_.localAddress().toString().toStdString();
    for (const std::string& line : protocol_.LoginLines(localIp)) Send(line);
}

void LobbyClient::Read() {
    const QByteArray data = socket_.readAll();
    // Handling a line can end in Refused, which closes the socket and raises generation_; the
    // lines left in this batch then belong to a dead connection.
    const int generation = generation_;
    for (const std::string& line : buffer_.Add(std::string_view(data.constData(), data.size()))) {
        protocol_.HandleLine(line);
        if (generation != generation_) return;  // the line closed the connection
    }
    if (buffer_.Overflowed()) {
        Log("The lobby server sent a line too long to read; the connection is closed.");
        socket_.abort();
        Lost();
    }
}

// A connection that was joined comes back; one that was not stays closed.
void LobbyClient::Lost() {
    // One loss can arrive as an error, as disconnected and as a direct call; the first clears
    // live_ and the others stop here. A deliberate Close clears it beforehand and so never counts
    // as a loss.
    if (!live_) return;
    live_ = false;
    ++generation_;
    emit statusChanged("Not Connected");
    // Read before End(), since the choice to reconnect depends on the state at the moment of the
    // loss.
    const bool wasJoined = protocol_.Joined();
    protocol_.End();
    emit captionChanged(" The Raravi Vera");
    ClearLog();
    emit connectionStateChanged(true);
    if (!wasJoined || !opened_) return;
    reconnecting_ = true;
    Log("Trying to reconnect to The Raravi Vera...");
    // Waits for the event loop so that the socket's own signal handler has returned before Connect
    // aborts and reuses the socket. The flags are tested again because the player may have
    // disconnected or connected by then.
    QTimer::singleShot(0, this, [this] {
        if (opened_ && !live_ && !searching_) Connect();
    });
}

void LobbyClient::Disconnect() {
    // With opened_ cleared, neither Tick nor a pending reconnect brings the connection back.
    opened_ = false;
    reconnecting_ = false;
    searching_ = false;
    connectWait_.stop();
    ++generation_;
    Close();
    protocol_.End();
    ClearLog();
    emit captionChanged(" The Raravi Vera");
    emit statusChanged("Not Connected");
    emit connectionStateChanged(true);
}

void LobbyClient::Close() {
    // Must come before abort(), whose disconnected signal would otherwise make Lost treat this as
    // a loss and reconnect.
    live_ = false;
    socket_.abort();
}

void LobbyClient::Tick() {
    if (reconnecting_ && opened_ && !live_ && !searching_) Connect();
    // Advances before showing, so the first tip is the second in the table; after index 5 comes 0.
    tip_ = (tip_ + 1) % static_cast<int>(kTips.size());
    emit tipChanged(kTips[static_cast<std::size_t>(tip_)]);
    const bool joined = protocol_.Joined() && SocketConnected();
    if (joined && table_.State && table_.State->Hosting) AdvertiseTable();
    if (joined) {
        emit statusChanged(protocol_.OnAlternate() ? "Connected (Backup)" : "Connected");
        Send("PONG " + serverName_);
    } else {
        emit statusChanged("Not Connected");
    }
    protocol_.ExpireGames();
}

void LobbyClient::SendChat(const QString& input) {
    if (!opened_) return;
    protocol_.SendChat(input.toStdString());
}

void LobbyClient::SwitchRoom() {
    protocol_.SwitchRoom();
}

void LobbyClient::Whois(const QString& name) {
    protocol_.Whois(name.toStdString());
}

void LobbyClient::HostingChanged(bool hosting) {
    if (!SocketConnected()) return;
    if (!hosting) {
        protocol_.WithdrawTable();
    } else if (!TableListening()) {
        Log("Your table is not listed: nobody else can join it (the table's chat says why).");
    } else {
        AdvertiseTable();
    }
}

bool LobbyClient::TableListening() const {
    // A table without this callback counts as reachable.
    return !table_.Listening || table_.Listening();
}

void LobbyClient::AdvertiseTable() {
    if (!table_.State || !table_.ListedAddress || !table_.Nickname || !TableListening()) return;
    protocol_.AdvertiseTable(table_.ListedAddress(),
                             ListingEntryText(*table_.State, table_.Nickname()),
                             GameInfoText(*table_.State));
}

// On an unconnected or closing socket this closes the link and tells the player. A line sent while
// the socket is still connecting, and an empty line, are dropped without a word.
void LobbyClient::Send(std::string_view line) {
    const auto state = socket_.state();
    if (state == QAbstractSocket::UnconnectedState || state == QAbstractSocket::ClosingState) {
        Close();
        emit connectionStateChanged(true);
        Notice("Connection to The Raravi Vera has been lost.");
        return;
    }
    if (state != QAbstractSocket::ConnectedState || line.empty()) return;
    socket_.write(QByteArray::fromStdString(OutgoingLine(line)));
}

void LobbyClient::AddLogLine(const QString& text) {
    Log(text.toStdString());
}

void LobbyClient::Log(std::string_view text) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    log_ += "\n" + QText(text);
    // Cuts well below the limit so that not every further line causes a cut: 4990 characters plus
    // a newline and 20 more make 5011, of which the last 1000 stay. The kept text may start in the
    // middle of a line.
    if (log_.size() > kMostLogCharacters) log_ = log_.right(kKeptLogCharacters);
    emit logChanged(log_);
}

void LobbyClient::ClearLog() {
    log_.clear();
    emit logChanged(log_);
}

void LobbyClient::Notice(std::string_view text) {
    emit noticeRequested(QText(text));
}

void LobbyClient::TableNotice(std::string_view text) {
    emit tableNoticeRequested(QText(text));
}

void LobbyClient::SetCaption(std::string_view caption) {
    emit captionChanged(QText(caption));
}

void LobbyClient::LoggedInAs(std::string_view nickname) {
    emit loggedInAs(QText(nickname));
}

void LobbyClient::SeenAt(std::string_view address) {
    emit seenAt(QText(address));
}

void LobbyClient::SetStatus(std::string_view status) {
    if (status == "Connected" && protocol_.OnAlternate()) status = "Connected (Backup)";
    // Any status from the protocol ends the quiet retrying; only another loss of a joined
    // connection sets the flag again.
    reconnecting_ = false;
    emit statusChanged(QText(status));
}

void LobbyClient::ListsChanged() {
    emit listsChanged();
}

// Clears opened_ and reconnecting_ before closing, so a refusal is final until the player connects
// again. The reason replaces the whole log instead of being added to it.
void LobbyClient::Refused(std::string_view logLine) {
    opened_ = false;
    reconnecting_ = false;
    ++generation_;
    Close();
    protocol_.End();
    log_ = QText(logLine);
    emit logChanged(log_);
    emit connectionStateChanged(true);
    emit statusChanged("Not Connected");
}

}  // namespace trumbello
