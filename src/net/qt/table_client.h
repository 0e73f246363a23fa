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

// The socket of the client's side of a table. The steps of joining and
// leaving belong to the client core (net/client_connection.h); this class
// calls them at the socket's events: a connect wait of at most
// kConnectMilliseconds on the socket's signals (which "&Disconnect from a
// Host" cancels), the host's packets cut into whole ones and handed to the
// client's packet handling, the host closing the connection, and a send that
// finds the connection dead. As the table's PacketSink it sends to the host.
class TableClient : public QObject, public PacketSink {
    Q_OBJECT

  public:
    static constexpr int kConnectMilliseconds = 15000;
    static constexpr int kTickMilliseconds = 2000;

    explicit TableClient(Table& table, QObject* parent = nullptr);
    // A client that goes while connected reports nothing: the socket's last
    // signals would reach members already gone.
    ~TableClient() override;

    // The connect dialog's answer: "ADDRESS", "ADDRESS:PORT" or
    // "[IPv6]:PORT" (the table port when none is given); "ME" (any case)
    // means this machine. Returns whether a connection attempt started.
    bool Join(const std::string& answer, std::string_view nickname);
    // Stops a connect wait, or leaves the table.
    void Disconnect();
    // The program ends: the host hears that this player has gone, then the
    // socket closes; the table stays as it was.
    void CloseAll(std::string_view nickname);

    // Connecting to a host or at its table.
    bool Active() const;

    // PacketSink
    void SendToHost(std::string_view text) override;

  signals:
    // The client went back to an idle table: refused, failed, left or dropped.
    void Left();
    // A connection succeeded: the address to offer next time.
    void Joined(const QString& address);
    // A packet from the host changed the table.
    void TableChanged();

  private:
    void Connected();
    void Failed();
    void ReadAll();
    void HostClosed();
    void Tick();
    void EndWait();
    void Close();

    Table& table_;
    QTcpSocket socket_;
    QTimer connectWait_;
    QTimer tick_;
    PacketStream stream_;
    std::string address_;
    bool readWaiting_ = false;
    bool tickWaiting_ = false;
};

}  // namespace trumbello
