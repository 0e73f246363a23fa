#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

#include "engine/serial_work.h"

namespace trumbello {

// A thread on which the Expert searches, one search at a time, so that the
// window goes on answering while it thinks. A search is told to stop once
// its deadline has passed; what it hands back runs as the table's next
// piece of work, and the worker is busy until then. A worker that goes
// stops its search and waits for it; a result that had not been handed back
// by then is dropped.
class ExpertWorker : public QObject {
  public:
    // The search, run on the worker: it ends soon once `stop` turns true, and
    // returns what the table does with its result.
    using Search = std::function<std::function<void()>(const std::atomic<bool>* stop)>;

    explicit ExpertWorker(SerialWork& work) : work_(work) {}
    ~ExpertWorker() override { stop_ = true; }

    // A search is running or its result waits to be used.
    bool Busy() const { return busy_; }
    // Starts `search` on the worker; the caller checks Busy first.
    void Start(Search search, int deadlineMilliseconds);

  private:
    SerialWork& work_;
    bool busy_ = false;
    int round_ = 0;
    std::atomic<bool> stop_ = false;
    std::jthread thread_;  // last: joined before the rest goes
};

}  // namespace trumbello
