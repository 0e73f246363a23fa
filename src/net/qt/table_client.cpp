#include "net/qt/table_client.h"

#include "engine/table.h"
#include "net/chat.h"
#include "net/client_connection.h"
#include "net/client_packets.h"
#include "net/host_address.h"
#include "net/qt/local_address.h"
#include "settings/text_case.h"

namespace trumbello {
namespace {

// What the socket may hold unread while its read waits for the table.
constexpr qint64 kSocketBufferBytes = 64 * 1024;

}  // namespace

TableClient::TableClient(Table& table, QObject* parent) : QObject(parent), table_(table) {
    connectWait_.setSingleShot(true);
    connectWait_.setInterval(kConnectMilliseconds);
    tick_.setInterval(kTickMilliseconds);
    socket_.setReadBufferSize(kSocketBufferBytes);
    const auto later = [this](void (TableClient::*handler)()) {
        return [this, handler] { table_.Work.Run([this, handler] { (this->*handler)(); }); };
    };
    connect(&connectWait_, &QTimer::timeout, this, later(&TableClient::Failed));
    connect(&tick_, &QTimer::timeout, this,
            [this] { table_.Work.RunOnce(tickWaiting_, [this] { Tick(); }); });
    connect(&socket_, &QAbstractSocket::connected, this, later(&TableClient::Connected));
    connect(&socket_, &QAbstractSocket::errorOccurred, this, later(&TableClient::Failed));
    connect(&socket_, &QIODevice::readyRead, this,
            [this] { table_.Work.RunOnce(readWaiting_, [this] { ReadAll(); }); });
    connect(&socket_, &QAbstractSocket::disconnected, this, later(&TableClient::HostClosed));
}

TableClient::~TableClient() {
    socket_.disconnect(this);
}

bool TableClient::Active() const {
    return table_.State.Client.Phase != ClientState::Idle;
}

bool TableClient::Join(const std::string& answer, std::string_view nickname) {
    const std::string address =
        AsciiLower(answer) == "me" ? LocalAddressText().toStdString() : answer;
    if (!BeginConnect(table_, address, nickname)) return false;
    socket_.abort();
    stream_ = PacketStream{};
    address_ = address;
    table_.View.SetBusyPointer(Pointer::Busy);
    connectWait_.start();
    const auto target =
        ParseHostAddress(address, static_cast<std::uint16_t>(table_.State.TablePort));
    if (!target) {
        Failed();
        return false;
    }
    socket_.connectToHost(QString::fromStdString(target->Host), target->Port);
    return true;
}

void TableClient::Connected() {
    if (table_.State.Client.Phase != ClientState::Connecting) return;
    EndWait();
    ConnectSucceeded(table_, socket_.localAddress().toString().toStdString());
    tick_.start();
    emit Joined(QString::fromStdString(address_));
}

// The socket failed, or the wait ran out: the player stays at an idle table.
void TableClient::Failed() {
    if (table_.State.Client.Phase != ClientState::Connecting) return;
    EndWait();
    socket_.abort();
    ConnectFailed(table_, address_);
    emit Left();
}

void TableClient::EndWait() {
    connectWait_.stop();
    table_.View.SetBusyPointer(Pointer::Normal);
}

// Every whole packet the host sent, in order. Handling one may end the
// connection; whatever is left then is dropped. The socket's events run as
// the table's work, one at a time: a read or a close that comes while a
// packet's animation runs waits for it.
void TableClient::ReadAll() {
    while (IsClientAtTable(table_.State) && socket_.bytesAvailable() > 0) {
        const QByteArray bytes = socket_.readAll();
        if (!stream_.Append(std::string_view(bytes.constData(), bytes.size()))) {
            trumbello::Disconnect(table_);
            Close();
            emit Left();
            return;
        }
        while (IsClientAtTable(table_.State)) {
            const std::optional<std::string> packet = stream_.Next();
            if (!packet) break;
            HandleClientPacket(table_, *packet);
            emit TableChanged();
        }
    }
}

// The host closing the connection counts once every packet before it has
// been handled.
void TableClient::HostClosed() {
    ReadAll();
    if (!IsClientAtTable(table_.State)) return;
    Close();
    HostClosedConnection(table_);
    emit Left();
}

void TableClient::Tick() {
    ClientTick(table_, socket_.state() == QAbstractSocket::ConnectedState);
}

void TableClient::Disconnect() {
    if (!Active()) return;
    if (table_.State.Client.Phase == ClientState::Connecting) EndWait();
    trumbello::Disconnect(table_);
    Close();
    emit Left();
}

void TableClient::Close() {
    tick_.stop();
    socket_.abort();
}

void TableClient::CloseAll(std::string_view nickname) {
    if (!Active()) return;
    socket_.disconnect(this);
    tick_.stop();
    connectWait_.stop();
    if (IsClientAtTable(table_.State) && socket_.state() == QAbstractSocket::ConnectedState) {
        SendChatLine(table_, "*** " + std::string(nickname) + " has disconnected.");
        socket_.flush();
        socket_.disconnectFromHost();
    } else {
        socket_.abort();
    }
}

// A send that finds the connection dead ends the table as the next piece of
// the table's work, never under the feet of the decision that sent it.
void TableClient::SendToHost(std::string_view text) {
    if (socket_.state() != QAbstractSocket::ConnectedState) {
        table_.Work.Run([this] {
            if (!IsClientAtTable(table_.State)) return;
            Close();
            ConnectionLost(table_);
            emit Left();
        });
        return;
    }
    if (!text.empty()) socket_.write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace trumbello
