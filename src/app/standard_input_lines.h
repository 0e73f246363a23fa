#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

namespace trumbello {

// The lines arriving on the program's standard input, each handed on as it
// ends, without blocking the event loop. A line break ends a line; a carriage
// return before it is dropped. A line longer than `longest` characters is cut
// there, as a box that holds no more would cut it. At the end of the input
// nothing more is read.
class StandardInputLines : public QObject {
    Q_OBJECT
  public:
    explicit StandardInputLines(int longest, QObject* parent = nullptr);

  signals:
    void lineRead(const QString& line);

  private:
    void Read();

    int longest_;
    QByteArray pending_;
    QSocketNotifier notifier_;
};

}  // namespace trumbello
