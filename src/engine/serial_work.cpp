/*
 * The outermost Run drains the queue in a loop; a Run made from inside a piece only appends and
 * returns.
 */
#include "engine/serial_work.h"

#include <utility>

namespace trumbello {

void SerialWork::Run(std::function<void()> work) {
    waiting_.push_back(std::move(work));
    if (running_) return;
    running_ = true;
    while (!waiting_.empty()) {
        const std::function<void()> next = std::move(waiting_.front());
        // Taken off the queue before it runs, since the piece may append more.
        waiting_.pop_front();
        next();
    }
    running_ = false;
}

void SerialWork::RunOnce(bool& waiting, std::function<void()> work) {
    if (waiting) return;
    waiting = true;
    Run([&waiting, work = std::move(work)] {
        // Cleared first, so the source can queue its next piece while this one runs.
        waiting = false;
        work();
    });
}

}  // namespace trumbello
