#include "net/qt/host_sockets.h"

#include <QTcpSocket>

#include <utility>

#include "net/send_cap.h"

namespace trumbello {
namespace {

// Lets a socket that leaves its slot finish closing on its own, then go.
void Release(QTcpSocket* socket, QObject* owner) {
    if (socket == nullptr) return;
    // Cuts the old socket's signals to the owner, so it can no longer cause a read or a loss in a
    // slot that another socket may take. The deletion connected below has the socket as its
    // receiver and is set up afterwards.
    socket->disconnect(owner);
    // A socket already unconnected will not emit disconnected again, so waiting for that signal
    // would keep it alive.
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    } else {
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }
}

std::size_t Unsent(const QTcpSocket& socket) {
    return static_cast<std::size_t>(socket.bytesToWrite());
}

}  // namespace

// What one socket may hold unread while its read waits; the rest waits in the
// system's buffers, and the peer is slowed down.
constexpr qint64 kSocketBufferBytes = 64 * 1024;

// The system's send buffer of a client socket, fixed: left to itself the
// system lets it grow to megabytes (at once on loopback), which a peer that
// stops reading would fill before the send cap counts a byte.
constexpr int kSystemSendBufferBytes = 64 * 1024;

HostSockets::HostSockets(QHostAddress listenAddress, Runner run, QObject* parent)
    : QObject(parent), listenAddress_(std::move(listenAddress)), run_(std::move(run)) {
    connect(&listener_, &QTcpServer::newConnection, this, [this] {
        // One waiting Accept is enough for several newcomers, since it empties the listener's
        // queue.
        if (acceptWaiting_) return;
        acceptWaiting_ = true;
        Hand([this] {
            // Cleared before accepting, so that a connection arriving meanwhile can queue another
            // round.
            acceptWaiting_ = false;
            Accept();
        });
    });
}

void HostSockets::Hand(std::function<void()> work) {
    if (run_) {
        run_(std::move(work));
    } else {
        work();
    }
}

HostSockets::ListenResult HostSockets::Listen(quint16 port) {
    if (listener_.listen(listenAddress_, port)) return ListenResult::Listening;
    if (listener_.serverError() == QAbstractSocket::SocketAccessError) {
        return ListenResult::NotPermitted;
    }
    return ListenResult::Failed;
}

void HostSockets::Accept() {
    while (QTcpSocket* socket = listener_.nextPendingConnection()) {
        const int index = FreeIndex();
        if (index == 0) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Slot& slot = slots_[static_cast<std::size_t>(index)];
        Release(slot.Socket, this);
        slot.Socket = socket;
        slot.Stream = std::make_unique<PacketStream>();
        slot.ClosedByHost = false;
        slot.ReadWaiting = false;
        const int generation = ++slot.Generation;
        socket->setParent(this);
        socket->setReadBufferSize(kSocketBufferBytes);
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption,
                                kSystemSendBufferBytes);
        connect(socket, &QIODevice::readyRead, this, [this, index] { QueueRead(index); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, index, generation] {
            Hand([this, index, generation] { Lost(index, generation); });
        });
        emit ConnectionAccepted(index);
    }
}

// The lowest index whose socket is closed, else a new one; 0 when all are busy.
int HostSockets::FreeIndex() {
    // With slots 1 to 3 used and 2 closed, the answer is 2; with all three open, socketCount_
    // grows and the answer is 4.
    for (int index = 1; index <= socketCount_; ++index) {
        const QTcpSocket* socket = slots_[static_cast<std::size_t>(index)].Socket;
        if (socket == nullptr || socket->state() == QAbstractSocket::UnconnectedState) return index;
    }
    return socketCount_ < kHostSockets ? ++socketCount_ : 0;
}

void HostSockets::QueueRead(int connection) {
    Slot* slot = At(connection);
    // Further readyRead signals are covered by the read already waiting, which takes all bytes
    // present when it runs.
    if (slot == nullptr || slot->ReadWaiting) return;
    slot->ReadWaiting = true;
    Hand([this, connection] {
        At(connection)->ReadWaiting = false;
        Read(connection);
    });
}

// Takes everything the socket holds and hands on each whole packet. A packet
// handler may close the connection; what is left of it is then dropped.
void HostSockets::Read(int connection) {
    Slot* slot = At(connection);
    if (slot == nullptr || slot->Socket == nullptr) return;
    QTcpSocket* socket = slot->Socket;
    // Tested again after each packet, because a handler may call Close, or CloseAll, which also
    // empties the slot and destroys its stream.
    const auto open = [slot, socket] { return slot->Socket == socket && !slot->ClosedByHost; };
    while (open() && socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->readAll();
        if (!slot->Stream->Append(std::string_view(bytes.constData(), bytes.size()))) {
            // Set before abort, which can emit disconnected at once; Lost then stays silent and
            // the loss is reported a single time, below.
            slot->ClosedByHost = true;
            socket->abort();
            emit ConnectionLost(connection);
            return;
        }
        while (open()) {
            const std::optional<std::string> packet = slot->Stream->Next();
            // An unfinished packet stays in the stream until more bytes arrive.
            if (!packet) break;
            emit PacketArrived(connection, QByteArray::fromStdString(*packet));
        }
    }
}

// A socket's departure, unless the slot holds another socket by now. What it
// sent before it went is handled first.
void HostSockets::Lost(int connection, int generation) {
    const Slot* slot = At(connection);
    if (slot == nullptr || slot->Generation != generation || slot->ClosedByHost) return;
    Read(connection);
    // Asked again because a packet handled in that last read may have closed the connection.
    if (!slot->ClosedByHost) emit ConnectionLost(connection);
}

void HostSockets::Send(int connection, std::string_view text) {
    Slot* slot = At(connection);
    if (slot == nullptr || slot->Socket == nullptr || text.empty()) return;
    QTcpSocket* socket = slot->Socket;
    if (socket->state() != QAbstractSocket::ConnectedState) return;
    if (!FitsSendCap(Unsent(*socket), text.size())) {
        socket->flush();  // what the system takes now does not count
        if (!FitsSendCap(Unsent(*socket), text.size())) {
            DropUnread(connection);
            return;
        }
    }
    socket->write(text.data(), static_cast<qint64>(text.size()));
}

// The peer does not read what the table sends: the socket goes now, with what
// waits for it, and the departure is reported once the sending work is done.
void HostSockets::DropUnread(int connection) {
    Slot* slot = At(connection);
    slot->ClosedByHost = true;
    slot->Socket->abort();
    const int generation = slot->Generation;
    QMetaObject::invokeMethod(
        this,
        [this, connection, generation] {
            Hand([this, connection, generation] {
                if (At(connection)->Generation == generation) emit SendCapPassed(connection);
            });
        },
        Qt::QueuedConnection);
}

void HostSockets::Close(int connection) {
    Slot* slot = At(connection);
    if (slot == nullptr || slot->Socket == nullptr) return;
    // Marked first, so that the disconnect that follows is not reported as a departure.
    slot->ClosedByHost = true;
    slot->Socket->flush();
    // Closes after pending bytes are written, so a farewell passed to Send just before can still
    // go out.
    slot->Socket->disconnectFromHost();
}

void HostSockets::CloseAll() {
    listener_.close();
    for (int index = 1; index <= socketCount_; ++index) {
        Close(index);
        Slot& slot = slots_[static_cast<std::size_t>(index)];
        Release(slot.Socket, this);
        // The generation survives the reset. Starting again from zero could let a loss queued
        // earlier match a later socket in this slot.
        const int generation = slot.Generation;
        slot = Slot{};
        slot.Generation = generation;
    }
    socketCount_ = 0;
}

bool HostSockets::Connected(int connection) const {
    const Slot* slot = At(connection);
    return slot != nullptr && slot->Socket != nullptr &&
           slot->Socket->state() == QAbstractSocket::ConnectedState;
}

QString HostSockets::PeerAddress(int connection) const {
    const Slot* slot = At(connection);
    if (slot == nullptr || slot->Socket == nullptr) return {};
    const QHostAddress address = slot->Socket->peerAddress();
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(ipv4).toString() : address.toString();
}

HostSockets::Slot* HostSockets::At(int connection) {
    // Index 0 is refused because FreeIndex uses it for "none"; slots are counted from 1.
    if (connection < 1 || connection > kHostSockets) return nullptr;
    return &slots_[static_cast<std::size_t>(connection)];
}

const HostSockets::Slot* HostSockets::At(int connection) const {
    if (connection < 1 || connection > kHostSockets) return nullptr;
    return &slots_[static_cast<std::size_t>(connection)];
}

}  // namespace trumbello
