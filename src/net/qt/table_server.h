#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

#include <string>
#include <vector>

#include "engine/packet_sink.h"
#include "net/host_address.h"
#include "net/qt/host_sockets.h"
#include "net/table_address.h"

namespace trumbello {

struct Table;

// The host's side of a table: opening it (`StartHosting`), the client
// connections and what arrives on them, the 2000 ms tick of the connection
// and spectator indicators, and closing it (`ExitHostMode`, `CloseAll`).
// Every game, a solo one too, is played at a hosted table. As the table's
// PacketSink it sends the host's packets on the client sockets.
//
// Ports below 1024 need administrator rights on Linux. When the table port is
// such a port and the program may not listen on it, the table opens on the
// first free port from 7020 on and the chat says where others join; when none
// of those is free either, it still opens for play on this machine, without a
// listener, and the chat tells the player how to choose a port.
class TableServer : public QObject, public PacketSink {
    Q_OBJECT

  public:
    static constexpr int kTickMilliseconds = 2000;

    // `listenAddress`: every interface for a real table; tests use loopback.
    explicit TableServer(Table& table, QHostAddress listenAddress = QHostAddress::Any,
                         QObject* parent = nullptr);

    // Opens the table with the player in seat 1, named by the first 8
    // characters of `nickname`; a nickname shorter than 2 characters becomes
    // "NoName". Does nothing while hosting or connected to a host. Returns
    // whether a table was opened; a port taken by another program opens none.
    bool StartHosting(std::string& nickname);

    // Closes the table after the player confirms it: every human gets "Dealer
    // is closing connection", every connection closes and the table is reset.
    // Returns whether it closed.
    bool ExitHostMode();

    // The program ends: every human gets "Dealer is closing connection" and
    // every socket closes, without a question.
    void CloseAll();

    bool Listening() const { return sockets_.Listening(); }

    // Where others reach the table. The address is worked out (`TableHost`)
    // when the table opens, this machine's own addresses read then, and again
    // whenever a source reports a new address; while hosting, a change shows
    // in the caption at once.
    //
    // The router's outside address, from a port mapping that succeeded ("" once
    // the mapping is gone). It comes first when it is public.
    void SetMappedAddress(const QString& outside);
    // The address the lobby's IRC server sees this program at.
    void SetLobbySeenAddress(const QString& address);
    // The host others reach the table at.
    QString Host() const { return QString::fromStdString(host_); }
    // The host and the port: the one the table listens on, else the table port.
    HostAddress Address() const;
    // What others type to join, as the listing gives it: `Host()` (an IPv6
    // address in brackets) and ":PORT" unless the usual port.
    QString JoinAddress() const;
    quint16 Port() const { return sockets_.Port(); }
    // "@" + the host's nickname, then the people who joined.
    const std::vector<std::string>& WhoList() const;

    // PacketSink
    void SendToConnection(int connection, std::string_view text) override;
    void CloseConnection(int connection) override;

  signals:
    // Emitted once the state says so: menus, the Start button and the seat
    // view follow the table opening (with seat 1 taken) or closing.
    void HostingChanged(bool hosting);
    void CaptionChanged(const QString& caption);
    // The table window's own part of resetting the table.
    void TableReset();
    // A connection, a packet or a departure changed the table: the game
    // driver may have work.
    void TableChanged();

  private:
    // How the table's port opened, and the chat line that says so if any.
    struct Opening {
        HostSockets::ListenResult Result;
        std::string ChatLine;
    };
    Opening ListenOnTablePort();
    void Accepted(int connection);
    void PacketArrived(int connection, const QByteArray& packet);
    void Departed(int connection);
    void DroppedUnread(int connection);
    void Tick();
    void SayGoodbye();
    void ResetTable();
    void TakeSeatOne(std::string& nickname);
    void ReadOwnAddresses();
    void WorkOutAddress();

    Table& table_;
    HostSockets sockets_;
    QTimer tick_;
    bool tickWaiting_ = false;
    AddressSources sources_;
    std::string host_;
};

}  // namespace trumbello
