#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <string>
#include <string_view>

#include "engine/packet_sink.h"
#include "wire/packet_stream.h"

namespace trumbello {

struct Table;

// The client's side of a table: one socket to the host, joining (a connect
// wait of at most kConnectMilliseconds, on the socket's signals, which
// "&Disconnect from a Host" cancels), the host's packets handed to the
// client's packet handling, the player's packets to the host, and leaving the
// table: by the player, because the host closed it, or because a send found
// the connection dead. As the table's PacketSink it sends to the host.
class TableClient : public QObject, public PacketSink {
    Q_OBJECT

  public:
    static constexpr int kConnectMilliseconds = 15000;
    enum class Mode { Idle, Connecting, Connected };

    explicit TableClient(Table& table, QObject* parent = nullptr);

    // The connect dialog's steps around its question: nothing while hosting;
    // the table is reset and the player waits in seat 5; an answer shorter
    // than 2 characters ends there, "ME" (any case) means this machine; then
    // `ConnectToHost`. Returns whether a connection attempt started.
    bool Join(const std::string& answer, std::string& nickname);
    // Starts connecting to "ADDRESS", "ADDRESS:PORT" or "[IPv6]:PORT" (the
    // table port when none is given). An empty nickname becomes "NoName".
    bool ConnectToHost(const std::string& address, std::string& nickname);
    // Stops a connect wait, or leaves the table.
    void Disconnect();
    // The program ends: the host hears that this player has gone, then the
    // socket closes.
    void CloseAll(std::string_view nickname);

    Mode CurrentMode() const { return mode_; }

    // PacketSink
    void SendToHost(std::string_view text) override;

  signals:
    void ModeChanged(Mode mode);
    void CaptionChanged(const QString& caption);
    // The table window's own part of resetting the table.
    void TableReset();
    void ChatCleared();
    // A connection succeeded: the address to offer next time.
    void Joined(const QString& address);
    // A packet from the host changed the table.
    void TableChanged();

  private:
    void Connected();
    void ConnectFailed();
    void Read();
    void HostClosed();
    void LeaveTable(std::string_view chatLine);
    void EndWait();
    void SetMode(Mode mode);
    void ResetTable();

    Table& table_;
    QTcpSocket socket_;
    QTimer connectWait_;
    PacketStream stream_;
    std::string address_;
    Mode mode_ = Mode::Idle;
};

}  // namespace trumbello
