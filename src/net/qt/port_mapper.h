#pragma once

#include <QObject>
#include <QThread>

#include <memory>

#include "net/router_mapping.h"

namespace trumbello {

class PortMappingWorker;

// The port mapping worker: asks the home router, on a thread of its own, to
// forward the table port to this machine (UPnP IGD, else NAT-PMP), renews
// the lease before it runs out and removes the mapping at `Close` and when
// it goes. Answers come back as signals on the thread that owns the mapper;
// answers to a request that `Close` or a later `Open` overtook are dropped.
class PortMapper : public QObject {
    Q_OBJECT

  public:
    explicit PortMapper(QObject* parent = nullptr);
    // Removes the mapping, waiting for the worker to finish what it does.
    ~PortMapper() override;
    PortMapper(const PortMapper&) = delete;
    PortMapper& operator=(const PortMapper&) = delete;

    // Asks for `port` with a lease of `leaseSeconds`; a mapping made before
    // is removed first.
    void Open(quint16 port, int leaseSeconds);
    void Close();

  signals:
    void Mapped(const trumbello::RouterMapping& mapping);
    // The router did not agree, or no longer renews the mapping.
    void NotMapped();

  private:
    QThread thread_;
    std::unique_ptr<PortMappingWorker> worker_;
    int request_ = 0;
};

}  // namespace trumbello
