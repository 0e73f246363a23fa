/*
 * Turns end signals into a Qt signal through a socket pair. The handler writes a byte to the first
 * end; the notifier on the second wakes the event loop, which reads it and emits `requested`.
 * Without a pair, no handler is installed.
 */
#include "app/end_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace trumbello {
namespace {

constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};
// The socket pair the handler writes to: a signal handler reaches nothing else.
std::array<int, 2> endPipe{-1, -1};

extern "C" void Noted(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(endPipe[0], &byte, 1);
}

}  // namespace

EndSignals::EndSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endPipe.data()) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(endPipe[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto got = read(endPipe[1], &byte, 1);
        emit requested();
    });
    // Installed last, so that the pair and its reader exist before the handler can run.
    struct sigaction action {};
    action.sa_handler = Noted;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals) sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
    // Default handling returns first, so the handler cannot write to a closed end.
    for (const int signal : kEndSignals) std::signal(signal, SIG_DFL);
    notifier_.reset();
    for (int& end : endPipe) {
        if (end >= 0) close(std::exchange(end, -1));
    }
}

}  // namespace trumbello
