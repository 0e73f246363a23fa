#pragma once

#include <QObject>
#include <QTimer>

#include "net/qt/router_ports.h"
#include "net/router_mapping.h"

namespace trumbello {

// The port mapper's half that lives on its worker thread: it asks the router
// (blocking calls), renews the lease at half its length and removes the
// mapping when told. Each request carries the number of the hosting it
// belongs to, and so does every answer.
class PortMappingWorker : public QObject {
    Q_OBJECT

  public:
    PortMappingWorker();

    void Open(int request, quint16 port, int leaseSeconds);
    void Close();

  signals:
    void Mapped(int request, const trumbello::RouterMapping& mapping);
    // No router agreed, or a renewal was refused: there is no mapping now.
    void NotMapped(int request);

  private:
    void Renew();

    RouterPorts router_;
    QTimer renewal_{this};
    int request_ = 0;
};

}  // namespace trumbello
