/*
 * Runs the port mapping worker on its own thread, so that its blocking router calls don't hold up
 * the caller. Calls go over as queued work in order, and answers return as queued signals carrying
 * their request number.
 */
#include "net/qt/port_mapper.h"

#include "net/qt/port_mapping_worker.h"

namespace trumbello {

PortMapper::PortMapper(QObject* parent)
    : QObject(parent), worker_(std::make_unique<PortMappingWorker>()) {
    // Queued signals need the type registered to carry it between threads.
    qRegisterMetaType<RouterMapping>();
    worker_->moveToThread(&thread_);
    connect(worker_.get(), &PortMappingWorker::Mapped, this,
            [this](int request, const RouterMapping& mapping) {
                if (request == request_) emit Mapped(mapping);
            });
    connect(worker_.get(), &PortMappingWorker::NotMapped, this, [this](int request) {
        if (request == request_) emit NotMapped();
    });
    thread_.setObjectName(QStringLiteral("port mapping"));
    thread_.start();
}

PortMapper::~PortMapper() {
    // Blocks until the worker has closed, so this must not run on the worker's thread. Only then
    // may the event loop stop.
    QMetaObject::invokeMethod(worker_.get(), &PortMappingWorker::Close,
                              Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void PortMapper::Open(quint16 port, int leaseSeconds) {
    const int request = ++request_;
    QMetaObject::invokeMethod(worker_.get(), [worker = worker_.get(), request, port, leaseSeconds] {
        worker->Open(request, port, leaseSeconds);
    });
}

void PortMapper::Close() {
    // An answer already on its way, say for request 1, no longer matches 2 and is dropped.
    ++request_;
    QMetaObject::invokeMethod(worker_.get(), &PortMappingWorker::Close);
}

}  // namespace trumbello
