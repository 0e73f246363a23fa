#include "net/qt/table_server.h"

#include <QNetworkInterface>

#include <utility>

#include "engine/packets.h"
#include "engine/table.h"
#include "engine/table_reset.h"
#include "net/host_who.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr int kSuggestedPort = 7020;

// The address others type to join: the first IPv4 address that is not loopback.
QString LocalAddressText() {
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            return address.toString();
        }
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

std::string NotPermittedLine(int port) {
    return "&&& Port " + std::to_string(port) +
           " needs administrator rights, so nobody else can join this table. Type /PORTCHANGE " +
           std::to_string(kSuggestedPort) + ", exit host mode and host again to let others join.";
}

}  // namespace

TableServer::TableServer(Table& table, QHostAddress listenAddress, QObject* parent)
    : QObject(parent), table_(table), listenAddress_(std::move(listenAddress)) {}

bool TableServer::StartHosting(std::string& nickname) {
    GameState& state = table_.State;
    if (state.Hosting || state.ClientConnected) return false;
    const ListenResult listened = Listen();
    if (listened == ListenResult::Failed) {
        table_.View.ShowNotice("You can only host one Trumbello game at a time.");
        ResetTable();
        return false;
    }
    ResetTable();
    table_.View.HistoryChanged(true);
    table_.View.HistoryChanged(false);
    state.GameOver = false;
    state.Hosting = true;
    state.MyConnection = 1;
    state.ClientConnected = false;
    TakeSeatOne(nickname);
    emit HostingChanged(true);
    emit CaptionChanged(QStringLiteral(" Trumbello: Hosting at ") + LocalAddressText());
    if (listened == ListenResult::NotPermitted) {
        table_.View.ShowChatLine(NotPermittedLine(state.TablePort));
    }
    return true;
}

bool TableServer::ExitHostMode() {
    GameState& state = table_.State;
    if (!state.Hosting) return false;
    if (!table_.Ask.AskYesNo("Exiting Host Mode will end this game and disconnect all players.  "
                             "Are you sure you want to do this?",
                             0)) {
        return false;
    }
    state.WhoList.clear();
    state.Hosting = false;
    state.ClientConnected = false;
    emit HostingChanged(false);
    emit CaptionChanged(QStringLiteral(" Trumbello"));
    StartPacket(table_, "MSGBOX");
    table_.Packet.Text = "Dealer is closing connection";
    BroadcastToHumans(table_);
    listener_.close();
    ResetTable();
    return true;
}

TableServer::ListenResult TableServer::Listen() {
    const auto port = static_cast<quint16>(table_.State.TablePort);
    if (listener_.listen(listenAddress_, port)) return ListenResult::Listening;
    if (listener_.serverError() == QAbstractSocket::SocketAccessError) {
        return ListenResult::NotPermitted;
    }
    return ListenResult::Failed;
}

void TableServer::ResetTable() {
    ResetTableState(table_.State);
    emit TableReset();
}

void TableServer::TakeSeatOne(std::string& nickname) {
    GameState& state = table_.State;
    state.MySeat = 1;
    SeatInfo& seat = state.Seats[1];
    seat.Name = std::string(FirstCharacters(nickname, 8));
    seat.Kind = std::string(kHuman);
    if (CharacterCount(nickname) < 2) nickname = "NoName";
    StartWhoList(state, nickname);
}

const std::vector<std::string>& TableServer::WhoList() const {
    return table_.State.WhoList;
}

}  // namespace trumbello
