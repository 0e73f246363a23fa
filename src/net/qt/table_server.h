#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <string>
#include <vector>

namespace trumbello {

struct Table;

// The host's side of a table: the listening socket on `TablePort`, opening a
// table (`StartHosting`) and closing it (`ExitHostMode`). Every game, a solo
// one too, is played at a hosted table.
//
// Ports below 1024 need administrator rights on Linux. When the table port is
// such a port and the program may not listen on it, the table still opens for
// play on this machine, without a listener, and the chat tells the player how
// to choose a port others can join on.
class TableServer : public QObject {
    Q_OBJECT

  public:
    // `listenAddress`: every interface for a real table; tests use loopback.
    explicit TableServer(Table& table, QHostAddress listenAddress = QHostAddress::Any,
                         QObject* parent = nullptr);

    // Opens the table with the player in seat 1, named by the first 8
    // characters of `nickname`; a nickname shorter than 2 characters becomes
    // "NoName". Does nothing while hosting or connected to a host. Returns
    // whether a table was opened; a port taken by another program opens none.
    bool StartHosting(std::string& nickname);

    // Closes the table after the player confirms it: every human gets "Dealer
    // is closing connection" and the table is reset. Returns whether it closed.
    bool ExitHostMode();

    bool Listening() const { return listener_.isListening(); }
    // "@" + the host's nickname, then the people who joined.
    const std::vector<std::string>& WhoList() const;

  signals:
    // Emitted once the state says so: menus, the Start button and the seat
    // view follow the table opening (with seat 1 taken) or closing.
    void HostingChanged(bool hosting);
    void CaptionChanged(const QString& caption);
    // The table window's own part of resetting the table.
    void TableReset();

  private:
    enum class ListenResult { Listening, NotPermitted, Failed };

    ListenResult Listen();
    void ResetTable();
    void TakeSeatOne(std::string& nickname);

    Table& table_;
    QHostAddress listenAddress_;
    QTcpServer listener_;
};

}  // namespace trumbello
