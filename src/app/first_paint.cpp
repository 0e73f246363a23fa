/*
 * Holds start-up in a nested event loop until the window's first paint event or a time limit, and
 * can report the moment and the processor time used. An event filter sees the paint and queues the
 * loop's end; the timer for the limit ends the same loop. The filter's flag therefore tells the
 * two outcomes apart.
 */
#include "app/first_paint.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include <sys/resource.h>

namespace trumbello {
namespace {

// Processor time of every thread of the program so far, in milliseconds.
long long ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& t) {
        // Whole milliseconds, rounded down: 1 s and 234567 µs give 1234.
        return static_cast<long long>(t.tv_sec) * 1000 + t.tv_usec / 1000;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// Ends `loop` at the end of the event-loop turn that painted the window.
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(QEventLoop& loop) : loop_(loop) {}
    bool Painted() const { return painted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            painted_ = true;
            // The filter runs before the window handles this event, so the quit is queued;
            // quitting only takes effect after the paint has been delivered.
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        // False lets the event through; true would keep the window from painting.
        return false;
    }

  private:
    QEventLoop& loop_;
    bool painted_ = false;
};

}  // namespace

bool AwaitFirstPaint(QWidget& window, std::chrono::milliseconds limit) {
    QEventLoop loop;
    FirstPaintWatch watch(loop);
    window.installEventFilter(&watch);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window.removeEventFilter(&watch);
    return watch.Painted();
}

void PrintStartMark() {
    if (qEnvironmentVariableIsEmpty("TRUMBELLO_START_MARK")) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::fprintf(stderr, "trumbello: table shown at %lld.%09lld (processor time %lld ms)\n",
                 static_cast<long long>(nanoseconds / 1'000'000'000),
                 static_cast<long long>(nanoseconds % 1'000'000'000), ProcessorMilliseconds());
    std::fflush(stderr);
}

}  // namespace trumbello
