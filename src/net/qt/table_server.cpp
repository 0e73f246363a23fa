/*
 * Turns socket events into calls to the host core, each followed by TableChanged while hosting,
 * and sends the table's own packets back out through the same sockets. Opening takes the port
 * first, then resets the table, sets the hosting state, fills seat 1 and signals the window;
 * closing goes the other way round. State.Hosting is the switch between the two: the socket
 * handlers and the tick do no table work while it is false. The join address is worked out again
 * from the stored sources whenever one is set.
 */
#include "net/qt/table_server.h"

#include <utility>

#include "engine/packets.h"
#include "engine/table.h"
#include "engine/table_reset.h"
#include "engine/user_text.h"
#include "lobby/game_listing_messages.h"
#include "net/host_connections.h"
#include "net/host_packets.h"
#include "net/host_who.h"
#include "net/qt/local_address.h"
#include "protocol/table_messages.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr int kSuggestedPort = 7020;
// Counted from kSuggestedPort, so the ports tried are 7020 to 7039.
constexpr int kPortsTried = 20;

std::string MovedPortLine(int wanted, int port, const QString& joinAddress) {
    return ComposeText("Chat",
                       USER_TEXT("Chat",
                                 "&&& Port %1 needs administrator rights, so this table is hosted "
                                 "on port %2: others join at %3."),
                       {std::to_string(wanted), std::to_string(port), joinAddress.toStdString()});
}

QString Caption(const QString& joinAddress) {
    return TableServer::tr(" Trumbello: Hosting at %1").arg(joinAddress);
}

std::string NotPermittedLine(int port) {
    return ComposeText(
        "Chat",
        USER_TEXT("Chat",
                  "&&& Port %1 needs administrator rights and no port from %2 on is free, so "
                  "nobody else can join this table. Choose a free port in Options (or type "
                  "/PORTCHANGE and a port), exit host mode and host again to let others join."),
        {std::to_string(port), std::to_string(kSuggestedPort)});
}

}  // namespace

// Work that the sockets pass to the callback runs through table.Work, as the tick's does. The
// callback holds the table by reference, so the table must outlive this object.
TableServer::TableServer(Table& table, QHostAddress listenAddress, QObject* parent)
    : QObject(parent),
      table_(table),
      sockets_(std::move(listenAddress),
               [&table](std::function<void()> work) { table.Work.Run(std::move(work)); }) {
    connect(&sockets_, &HostSockets::ConnectionAccepted, this, &TableServer::Accepted);
    connect(&sockets_, &HostSockets::PacketArrived, this, &TableServer::PacketArrived);
    connect(&sockets_, &HostSockets::ConnectionLost, this, &TableServer::Departed);
    connect(&sockets_, &HostSockets::SendCapPassed, this, &TableServer::DroppedUnread);
    tick_.setInterval(kTickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &TableServer::Tick);
    // Gives host_ a value before any table opens, so that Address() can be asked at once.
    ReadOwnAddresses();
}

// A port that needs rights the program lacks gives way to the first free
// port from the suggested one on, which the table keeps while the program runs.
TableServer::Opening TableServer::ListenOnTablePort() {
    GameState& state = table_.State;
    const auto listened = sockets_.Listen(static_cast<quint16>(state.TablePort));
    // Only missing rights start the search below. Any other failure is returned as it is, and
    // StartHosting then opens no table.
    if (listened != HostSockets::ListenResult::NotPermitted) return {listened, {}};
    for (int port = kSuggestedPort; port < kSuggestedPort + kPortsTried; ++port) {
        if (sockets_.Listen(static_cast<quint16>(port)) == HostSockets::ListenResult::Listening) {
            // The exchange stores the new port and yields the old one for the chat line: with
            // table port 80 refused and 7020 taken, TablePort becomes 7021 and the line names 80
            // as the port wanted.
            const int wanted = std::exchange(state.TablePort, port);
            return {HostSockets::ListenResult::Listening,
                    MovedPortLine(wanted, port, JoinAddress())};
        }
    }
    // The result is still NotPermitted, not Failed, which is what lets StartHosting go on without
    // a listener. TablePort keeps the player's choice.
    return {listened, NotPermittedLine(state.TablePort)};
}

bool TableServer::StartHosting(std::string& nickname) {
    GameState& state = table_.State;
    if (state.Hosting || state.ClientConnected()) return false;
    // This machine's addresses may have changed since they were last read. Hosting is still false,
    // so a new one is stored without a caption signal; the caption is sent once, below.
    ReadOwnAddresses();
    const Opening opening = ListenOnTablePort();
    if (opening.Result == HostSockets::ListenResult::Failed) {
        table_.View.ShowNotice(ComposeText(
            "Table", USER_TEXT("Table", "You can only host one Trumbello game at a time.")));
        // A failed opening resets the table too, so an earlier game does not survive the attempt.
        ResetTable();
        return false;
    }
    // Comes before the fields below are set, so that nothing the reset clears can undo them.
    ResetTable();
    table_.View.HistoryChanged(true);
    table_.View.HistoryChanged(false);
    state.GameOver = false;
    state.Hosting = true;
    state.MyConnection = 1;
    TakeSeatOne(nickname);
    tick_.start();
    emit HostingChanged(true);
    emit CaptionChanged(Caption(JoinAddress()));
    if (!opening.ChatLine.empty()) table_.View.ShowChatLine(opening.ChatLine);
    return true;
}

void TableServer::SetMappedAddress(const QString& outside) {
    sources_.Mapped = outside.toStdString();
    WorkOutAddress();
}

void TableServer::SetLobbySeenAddress(const QString& address) {
    sources_.LobbySeen = address.toStdString();
    WorkOutAddress();
}

void TableServer::ReadOwnAddresses() {
    sources_.Local = ReadLocalAddresses();
    WorkOutAddress();
}

void TableServer::WorkOutAddress() {
    const std::string host = TableHost(sources_);
    // Stores the new host and compares it with the old in one step; a source that repeats a known
    // address causes no signal.
    if (host == std::exchange(host_, host)) return;
    if (table_.State.Hosting) emit CaptionChanged(Caption(JoinAddress()));
}

HostAddress TableServer::Address() const {
    const auto port = Listening() ? sockets_.Port() : static_cast<quint16>(table_.State.TablePort);
    return {host_, port};
}

QString TableServer::JoinAddress() const {
    const HostAddress address = Address();
    return QString::fromStdString(ListedAddress(address.Host, address.Port));
}

bool TableServer::ExitHostMode() {
    GameState& state = table_.State;
    if (!state.Hosting) return false;
    if (!table_.Ask.AskYesNo(USER_TEXT("Prompts",
                                       "Exiting Host Mode will end this game and disconnect all "
                                       "players.  Are you sure you want to do this?"),
                             0)) {
        return false;
    }
    state.WhoList.clear();
    table_.View.ShowWhoList(state.WhoList);
    // Cleared before the sockets close, so that a connection reported lost from here on is ignored
    // by Departed and not handled as a player leaving a running game.
    state.Hosting = false;
    emit HostingChanged(false);
    emit CaptionChanged(QStringLiteral(" Trumbello"));
    SayGoodbye();
    // Follows the goodbye, which needs the seats as they were to find the humans it is meant for.
    ResetTable();
    table_.View.ShowConnectionIndicator(false);
    return true;
}

// Unlike ExitHostMode, this leaves Hosting set and does not reset the table. The sockets are
// closed even when no table is hosted.
void TableServer::CloseAll() {
    if (table_.State.Hosting) SayGoodbye();
    sockets_.CloseAll();
}

// Every human learns that the table closes, then every socket closes.
void TableServer::SayGoodbye() {
    tick_.stop();
    // The notice leaves through these same sockets, so it must be sent before they close.
    BroadcastToHumans(table_, protocol::Encode(protocol::Notice{"Dealer is closing connection"}));
    sockets_.CloseAll();
}

void TableServer::SendToConnection(int connection, std::string_view text) {
    sockets_.Send(connection, text);
}

void TableServer::CloseConnection(int connection) {
    sockets_.Close(connection);
}

void TableServer::Accepted(int connection) {
    // A connection can still come in when no table is open; it is closed here, before the host
    // core hears of it.
    if (!table_.State.Hosting) {
        sockets_.Close(connection);
        return;
    }
    AcceptConnection(table_, connection, sockets_.PeerAddress(connection).toStdString());
    emit TableChanged();
}

void TableServer::PacketArrived(int connection, const QByteArray& packet) {
    if (!table_.State.Hosting) return;
    HandleHostPacket(table_, connection, std::string_view(packet.constData(), packet.size()));
    emit TableChanged();
}

void TableServer::Departed(int connection) {
    if (!table_.State.Hosting) return;
    HandleDeparture(table_, connection);
    emit TableChanged();
}

// Reached by SendCapPassed, not ConnectionLost, so the host core can tell a client that stopped
// reading from one that left.
void TableServer::DroppedUnread(int connection) {
    if (!table_.State.Hosting) return;
    HandleUnreadDeparture(table_, connection);
    emit TableChanged();
}

void TableServer::Tick() {
    table_.Work.RunOnce(tickWaiting_, [this] {
        // Tested when the work runs, not when the timer fires, since the table may have closed in
        // between.
        if (table_.State.Hosting) HostTick(table_);
    });
}

void TableServer::ResetTable() {
    ResetTableState(table_.State);
    // Sent after the state is reset, so receivers read the cleared table.
    emit TableReset();
}

void TableServer::TakeSeatOne(std::string& nickname) {
    GameState& state = table_.State;
    state.MySeat = 1;
    SeatInfo& seat = state.Seats[1];
    // The seat gets a shortened name, the who list call below the whole nickname: "Bartholomew"
    // sits as "Bartholo".
    seat.Name = std::string(FirstCharacters(nickname, 8));
    seat.Kind = SeatKind::Human;
    if (CharacterCount(nickname) < 2) nickname = "NoName";
    StartWhoList(state, nickname);
    table_.View.ShowWhoList(state.WhoList);
}

const std::vector<std::string>& TableServer::WhoList() const {
    return table_.State.WhoList;
}

}  // namespace trumbello
