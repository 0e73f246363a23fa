#include "net/qt/table_client.h"

#include "engine/table.h"
#include "engine/table_reset.h"
#include "net/chat.h"
#include "net/client_connection.h"
#include "net/host_address.h"
#include "net/qt/local_address.h"
#include "settings/text_case.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr int kBusyPointer = 11;
constexpr int kSpectatorSeat = 5;

}  // namespace

TableClient::TableClient(Table& table, QObject* parent) : QObject(parent), table_(table) {
    connectWait_.setSingleShot(true);
    connectWait_.setInterval(kConnectMilliseconds);
    connect(&connectWait_, &QTimer::timeout, this, &TableClient::ConnectFailed);
    connect(&socket_, &QAbstractSocket::connected, this, &TableClient::Connected);
    connect(&socket_, &QAbstractSocket::errorOccurred, this, &TableClient::ConnectFailed);
    connect(&socket_, &QIODevice::readyRead, this, &TableClient::Read);
    connect(&socket_, &QAbstractSocket::disconnected, this, &TableClient::HostClosed);
}

bool TableClient::Join(const std::string& answer, std::string& nickname) {
    GameState& state = table_.State;
    if (state.Hosting == 1 || mode_ != Mode::Idle) return false;
    ResetTable();
    table_.View.HistoryChanged(true);
    table_.View.HistoryChanged(false);
    state.MySeat = kSpectatorSeat;
    if (CharacterCount(answer) < 2) return false;
    const std::string address =
        AsciiLower(answer) == "me" ? LocalAddressText().toStdString() : answer;
    return ConnectToHost(address, nickname);
}

bool TableClient::ConnectToHost(const std::string& address, std::string& nickname) {
    GameState& state = table_.State;
    state.MyConnection = 0;
    if (nickname.empty()) nickname = "NoName";
    if (state.Hosting == 1 || mode_ != Mode::Idle || CharacterCount(address) < 2) return false;
    table_.View.PlaySoundEvent("Ringout");
    socket_.abort();
    stream_ = PacketStream{};
    address_ = address;
    SetMode(Mode::Connecting);
    emit ChatCleared();
    table_.View.ShowChatLine("Please wait, attempting to connect to " + address + "...");
    table_.View.SetBusyPointer(kBusyPointer);
    connectWait_.start();
    const auto target = ParseHostAddress(address, static_cast<std::uint16_t>(state.TablePort));
    if (!target) {
        ConnectFailed();
        return false;
    }
    socket_.connectToHost(QString::fromStdString(target->Host), target->Port);
    return true;
}

void TableClient::Connected() {
    if (mode_ != Mode::Connecting) return;
    EndWait();
    GameState& state = table_.State;
    state.ClientConnected = 1;
    state.Hosting = 0;
    SetMode(Mode::Connected);
    table_.View.PlaySoundEvent("Doorbell");
    table_.View.ShowChatLine("Connected to Spades Host!");
    emit Joined(QString::fromStdString(address_));
}

// The socket failed, or the wait ran out: the player stays at an idle table.
void TableClient::ConnectFailed() {
    if (mode_ != Mode::Connecting) return;
    EndWait();
    SetMode(Mode::Idle);
    socket_.abort();
    table_.State.ClientConnected = 0;
    table_.View.ShowNotice("Could not connect to HOST at " + address_);
}

void TableClient::EndWait() {
    connectWait_.stop();
    table_.View.SetBusyPointer(0);
}

// Every whole packet the host sent, in order. Handling one may end the
// connection; whatever is left then is dropped.
void TableClient::Read() {
    while (mode_ == Mode::Connected && socket_.bytesAvailable() > 0) {
        const QByteArray bytes = socket_.readAll();
        if (!stream_.Append(std::string_view(bytes.constData(), bytes.size()))) {
            LeaveTable("Disconnected from host..");
            return;
        }
        while (mode_ == Mode::Connected) {
            const std::optional<std::string> packet = stream_.Next();
            if (!packet) break;
            HandleClientPacket(table_, *packet);
            emit TableChanged();
        }
    }
}

void TableClient::HostClosed() {
    if (mode_ != Mode::Connected || table_.State.Hosting == 1) return;
    LeaveTable("Disconnected from host..");
}

void TableClient::Disconnect() {
    if (mode_ == Mode::Idle) return;
    if (mode_ == Mode::Connecting) EndWait();
    LeaveTable("Disconnected from host..");
}

void TableClient::LeaveTable(std::string_view chatLine) {
    GameState& state = table_.State;
    SetMode(Mode::Idle);
    socket_.abort();
    state.ClientConnected = 0;
    state.MyConnection = 0;
    emit CaptionChanged(QStringLiteral(" Trumbello"));
    table_.View.ShowChatLine(chatLine);
    ResetTable();
}

void TableClient::CloseAll(std::string_view nickname) {
    if (mode_ == Mode::Connected) {
        SendChatLine(table_, "*** " + std::string(nickname) + " has disconnected.");
        socket_.flush();
        SetMode(Mode::Idle);
        socket_.disconnectFromHost();
    } else if (mode_ == Mode::Connecting) {
        EndWait();
        SetMode(Mode::Idle);
        socket_.abort();
    }
}

void TableClient::SendToHost(std::string_view text) {
    if (socket_.state() != QAbstractSocket::ConnectedState) {
        if (mode_ != Mode::Connected) return;
        SetMode(Mode::Idle);
        socket_.abort();
        table_.State.ClientConnected = 0;
        table_.State.MyConnection = 0;
        emit CaptionChanged(QStringLiteral("Trumbello"));
        table_.View.ShowNotice("You have been disconnected.");
        return;
    }
    if (!text.empty()) socket_.write(text.data(), static_cast<qint64>(text.size()));
}

void TableClient::SetMode(Mode mode) {
    mode_ = mode;
    emit ModeChanged(mode);
}

void TableClient::ResetTable() {
    ResetTableState(table_.State);
    emit TableReset();
}

}  // namespace trumbello
