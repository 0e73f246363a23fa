#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "net/qt/port_mapper.h"
#include "net/router_mapping.h"

namespace trumbello {

class FormMain;
class TableServer;

// Whether players outside the house can reach the hosted table. While a
// table is hosted and listening, the router is asked to forward its port
// (when port mapping is on); the table is open on the local network at once
// and the mapping comes when it comes. Once the router has answered, the
// status line, one table chat line and the standard error say what others
// can do, never more than the router established. The mapping goes at Exit
// Host Mode and when the program ends.
class TableReachability : public QObject {
    Q_OBJECT

  public:
    TableReachability(TableServer& server, FormMain& window, QObject* parent = nullptr);

    // Port mapping on or off, and the lease it asks for; off until set.
    void SetPortMapping(bool on, int leaseSeconds);
    // The program ends: the mapping is removed.
    void Close();

  private:
    void HostingChanged(bool hosting);
    void Mapped(const RouterMapping& mapping);
    void NotMapped();
    void Tell(const std::optional<RouterMapping>& mapping, bool asked);

    TableServer& server_;
    FormMain& window_;
    PortMapper mapper_;
    bool on_ = false;
    int leaseSeconds_ = kDefaultLeaseSeconds;
    bool mapped_ = false;
};

}  // namespace trumbello
