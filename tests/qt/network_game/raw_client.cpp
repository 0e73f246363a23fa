/*
 * Plays one person's side of a table connection from inside a test. Bytes arriving on the socket
 * pass through the packet stream, which hands out whole packet texts, and those that parse join
 * the list that the waits search by index. The list grows while the event loop runs, as it does
 * during a wait. Seat and connection numbers stay 0 until Connect has succeeded, so packets built
 * earlier carry zeros.
 */
#include "raw_client.h"

#include <QTest>

#include <gtest/gtest.h>

#include "wire/packet_codec.h"

namespace trumbello::testing_support {
RawClient::RawClient(int receiveBuffer) : receiveBuffer_(receiveBuffer) {
    reading_ = QObject::connect(&socket_, &QIODevice::readyRead, [this] { Read(); });
}

void RawClient::StopReading() {
    QObject::disconnect(reading_);
    // With the handler gone Qt would still drain the socket into its own unlimited buffer; a limit
    // of one byte keeps the data in the system's buffers.
    socket_.setReadBufferSize(1);
}

// One read may bring part of a packet or several at once; an unfinished rest stays in the stream
// for the next read. Texts that do not parse are dropped, so indices count parsed packets only.
void RawClient::Read() {
    const QByteArray bytes = socket_.readAll();
    stream_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    while (const std::optional<std::string> text = stream_.Next()) {
        GamePacket packet;
        if (ParsePacket(*text, packet).Ok) received_.push_back(packet);
    }
}

void RawClient::Dial(int port, const QHostAddress& from) {
    // Binding first fixes the address the host sees, with a port of the system's choosing, and
    // creates the socket that the buffer option below needs. The size is set before connecting
    // because TCP settles its window scaling during the handshake.
    socket_.bind(from, 0);
    if (receiveBuffer_ > 0) {
        socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBuffer_);
    }
    socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
}

bool RawClient::Connect(int port, const QHostAddress& from) {
    Dial(port, from);
    const std::optional<std::size_t> tellMe = WaitForCommand("TELLME", 0, 10000);
    if (!tellMe) return false;
    // "TELLME" carries the connection number first, then the seat; Packet stamps both on what is
    // sent later.
    connection_ = std::stoi(received_[*tellMe].Params[0]);
    seat_ = std::stoi(received_[*tellMe].Params[1]);
    return true;
}

void RawClient::Greet(const std::string& nickname) {
    Send("MYSTATUS", {"127.0.0.1", nickname, std::to_string(connection_)});
}

void RawClient::Send(const std::string& command, const std::vector<std::string>& fields) {
    GamePacket packet = Packet(command);
    // Fields fill the slots from 0 on, and the slots after them keep what ResetPacket left; there
    // must be no more fields than slots.
    for (std::size_t slot = 0; slot < fields.size(); ++slot) packet.Params[slot] = fields[slot];
    Send(packet);
}

GamePacket RawClient::Packet(const std::string& command) const {
    GamePacket packet;
    ResetPacket(packet, seat_, connection_);
    packet.Command = command;
    return packet;
}

void RawClient::Send(const GamePacket& packet) {
    SendBytes(SerializePacket(packet));
}

void RawClient::SendBytes(const std::string& bytes) {
    socket_.write(QByteArray::fromStdString(bytes));
    socket_.flush();
}

std::optional<std::size_t> RawClient::WaitFor(const PacketMatch& matches, std::size_t from,
                                              int milliseconds) {
    return WaitForPacket(received_, matches, from, milliseconds);
}

std::optional<std::size_t> RawClient::WaitForCommand(const std::string& command, std::size_t from,
                                                     int milliseconds) {
    return WaitFor([&](const GamePacket& packet) { return packet.Command == command; }, from,
                   milliseconds);
}

std::optional<std::size_t> RawClient::WaitForChat(const std::string& line, std::size_t from,
                                                  int milliseconds) {
    return WaitFor(IsChatLine(line), from, milliseconds);
}

std::string RawClient::Commands() const {
    return CommandList(received_);
}

bool RawClient::WaitForClose(int milliseconds) {
    // Time is counted in whole steps: 50 milliseconds means up to three waits of 20. The event
    // loop runs in each, which lets the socket notice the close.
    for (int waited = 0; waited < milliseconds && Connected(); waited += kWaitStepMilliseconds) {
        QTest::qWait(kWaitStepMilliseconds);
    }
    return !Connected();
}

std::unique_ptr<RawClient> Spectator(int port, int receiveBuffer) {
    for (int tries = 0; tries < 50; ++tries) {
        auto client = std::make_unique<RawClient>(receiveBuffer);
        // The search starts at index 0, so a "STARTINFO" that arrived together with "TELLME" is
        // still found. Each try uses a new client with an empty list.
        if (client->Connect(port) && client->WaitForCommand("STARTINFO", 0, 2000)) {
            EXPECT_GE(client->Seat(), 5);
            return client;
        }
        client->Close();
        QTest::qWait(300);
    }
    ADD_FAILURE() << "no spectator seat offered";
    return nullptr;
}

}  // namespace trumbello::testing_support
