/*
 * Runs a search on its own thread, then queues its result back to this object's thread and into
 * work_.
 */
#include "table/expert_worker.h"

#include <QTimer>
#include <utility>

namespace trumbello {

void ExpertWorker::Start(Search search, int deadlineMilliseconds) {
    busy_ = true;
    stop_ = false;
    const int round = ++round_;
    if (thread_.joinable()) thread_.join();
    thread_ = std::jthread([this, search = std::move(search)] {
        std::function<void()> result = search(&stop_);
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)] {
                work_.Run([this, result] {
                    // Cleared before the result is used, so that the result may itself start the
                    // next search.
                    busy_ = false;
                    result();
                });
            },
            Qt::QueuedConnection);
    });
    QTimer::singleShot(deadlineMilliseconds, this, [this, round] {
        // A deadline left over from round 1 must not stop round 2.
        if (round == round_) stop_ = true;
    });
}

}  // namespace trumbello
