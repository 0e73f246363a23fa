#pragma once

#include <QString>
#include <QTcpSocket>

namespace trumbello::testing_support {

// A person in the lobby's room, written out in the test: it logs in, joins
// the room and keeps every line the server sends.
class RoomWatcher {
  public:
    explicit RoomWatcher(quint16 port);
    const QString& Text() const { return text_; }

  private:
    void Send(const QString& line);
    void Read();

    QTcpSocket socket_;
    QString text_;
    QString join_;
    bool joined_ = false;
};

}  // namespace trumbello::testing_support
