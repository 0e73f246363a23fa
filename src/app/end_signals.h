#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace trumbello {

// SIGTERM, SIGINT and SIGHUP (a session that ends, Ctrl+C, a closed
// terminal) end the program the way its own Exit does, without a question, so
// that the table says goodbye and the router's forwarding is removed. The
// handler only writes a byte to a socket pair; `requested` is emitted on the
// event loop. One object per program.
class EndSignals : public QObject {
    Q_OBJECT

  public:
    EndSignals();
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

  signals:
    void requested();

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace trumbello
