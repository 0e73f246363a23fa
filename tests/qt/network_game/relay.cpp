/*
 * Stands between one copy and its host, passing traffic on and recording the parsed packets of
 * each direction. The host is dialled only once the copy has connected. Host traffic is forwarded
 * packet by packet so that a cut can fall right after a chosen one, while the copy's bytes go on
 * as they came. Once the cut index is set, nothing more is forwarded either way.
 */
#include "relay.h"

#include <gtest/gtest.h>

#include <QTest>

#include "wire/packet_codec.h"

namespace trumbello::testing_support {
Relay::Relay(int hostPort, Match cutAfter) : hostPort_(hostPort), cutAfter_(std::move(cutAfter)) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, &receiver_, [this] { Accept(); });
    QObject::connect(&host_, &QIODevice::readyRead, &receiver_, [this] { FromHost(); });
    QObject::connect(&host_, &QAbstractSocket::disconnected, &receiver_, [this] { Cut(); });
}

void Relay::Accept() {
    QTcpSocket* next = server_.nextPendingConnection();
    if (next == nullptr) return;
    // The pointer stays set after the copy has left, so a second connection is refused then too.
    if (copy_ != nullptr) {
        next->abort();  // one copy per relay
        return;
    }
    copy_ = next;
    QObject::connect(copy_, &QIODevice::readyRead, &receiver_, [this] { FromCopy(); });
    QObject::connect(copy_, &QAbstractSocket::disconnected, &receiver_, [this] { Cut(); });
    host_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(hostPort_));
}

void Relay::FromHost() {
    const QByteArray bytes = host_.readAll();
    if (cutAt_) return;
    fromHost_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    while (const std::optional<std::string> text = fromHost_.Next()) {
        // The text is forwarded before it is parsed: one that does not parse still reaches the
        // copy, but is neither recorded nor offered to the match.
        copy_->write(QByteArray::fromStdString(*text));
        GamePacket packet;
        if (!ParsePacket(*text, packet).Ok) continue;
        received_.push_back(packet);
        if (cutAfter_ && cutAfter_(packet)) {
            // If the third recorded packet matches, the index is 2. Returning here leaves any
            // packets behind it in the stream, unseen by the copy.
            cutAt_ = received_.size() - 1;
            Cut();
            return;
        }
    }
    copy_->flush();
}

void Relay::FromCopy() {
    const QByteArray bytes = copy_->readAll();
    if (cutAt_ || host_.state() != QAbstractSocket::ConnectedState) return;
    host_.write(bytes);
    host_.flush();
    fromCopy_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    while (const std::optional<std::string> text = fromCopy_.Next()) {
        GamePacket packet;
        if (ParsePacket(*text, packet).Ok) sent_.push_back(packet);
    }
}

void Relay::Cut() {
    // Aborting a connected socket emits its disconnected signal, which enters this method again;
    // setting the index first, and only if empty, keeps the value from the first call.
    if (!cutAt_) cutAt_ = received_.size();
    host_.abort();
    if (copy_ != nullptr) {
        copy_->flush();
        // Unlike the abort on the host's side, this closes only after pending data is written, so
        // the copy still gets the last packet.
        copy_->disconnectFromHost();
    }
}

std::optional<std::size_t> Relay::WaitFor(const Match& matches, std::size_t from,
                                          int milliseconds) {
    return WaitForPacket(received_, matches, from, milliseconds);
}

std::optional<std::size_t> Relay::WaitForChat(const std::string& line, std::size_t from,
                                              int milliseconds) {
    return WaitFor(IsChatLine(line), from, milliseconds);
}

std::string Relay::Commands() const {
    return CommandList(received_);
}

}  // namespace trumbello::testing_support
