#include "app/start_up_mark.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace trumbello {
namespace {

void PrintMark() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::fprintf(stderr, "trumbello: table shown at %lld.%09lld\n",
                 static_cast<long long>(nanoseconds / 1'000'000'000),
                 static_cast<long long>(nanoseconds % 1'000'000'000));
    std::fflush(stderr);
}

// Watches the window until its first paint; the mark follows once the painted
// picture has gone to the screen (the end of that event-loop turn).
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, &PrintMark);
        }
        return false;
    }
};

}  // namespace

void MarkFirstPaint(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("TRUMBELLO_START_MARK")) return;
    new FirstPaintWatch(window);
}

}  // namespace trumbello
