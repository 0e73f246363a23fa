#pragma once

#include <deque>
#include <functional>

namespace trumbello {

// The table's work runs one piece at a time: a driver pass, a decision of the
// local seat, a packet, a timer. A piece that arrives while another runs (the
// trick animations and the questions run local event loops, in which sockets
// and timers are served) waits, in order, and runs as soon as the running
// piece has ended, never inside it. The caller keeps what may wait bounded:
// one waiting piece per source at most.
class SerialWork {
  public:
    void Run(std::function<void()> work);
    // Runs `work` like Run, unless a piece of the same source (the one that
    // owns `waiting`) waits already: a source that fires often waits once.
    void RunOnce(bool& waiting, std::function<void()> work);
    // A piece is running.
    bool Busy() const { return running_; }

  private:
    bool running_ = false;
    std::deque<std::function<void()>> waiting_;
};

}  // namespace trumbello
