/*
 * Opens, renews and closes one router mapping at a time, driven by a single-shot timer. The timer
 * is a child of the worker, so it moves to the worker's thread along with it.
 */
#include "net/qt/port_mapping_worker.h"

namespace trumbello {

PortMappingWorker::PortMappingWorker() {
    renewal_.setSingleShot(true);
    connect(&renewal_, &QTimer::timeout, this, &PortMappingWorker::Renew);
}

void PortMappingWorker::Open(int request, quint16 port, int leaseSeconds) {
    renewal_.stop();
    request_ = request;
    const auto mapping = router_.Open(port, leaseSeconds);
    if (!mapping) {
        emit NotMapped(request);
        return;
    }
    // Without a positive renewal time the mapping is reported but never renewed.
    if (const int seconds = RenewalSeconds(mapping->LeaseSeconds); seconds > 0) {
        renewal_.start(seconds * 1000);
    }
    emit Mapped(request, *mapping);
}

void PortMappingWorker::Renew() {
    // The timer has already fired and isn't restarted here, so a refusal ends the renewals until
    // the next Open.
    if (!router_.Renew()) {
        emit NotMapped(request_);
        return;
    }
    // Renew() keeps the lease asked for at first.
    renewal_.start(renewal_.interval());
}

void PortMappingWorker::Close() {
    renewal_.stop();
    router_.Close();
}

}  // namespace trumbello
