#pragma once

#include <QObject>

class QWidget;

namespace trumbello {

class IconImage;

// The connection indicator beside the local seat: two pictures, one for a
// table with somebody connected (the host has a remote person at its table, a
// client is connected to its host), one for none; exactly one is visible. It
// opens showing "not connected".
class ConnectionIndicator : public QObject {
    Q_OBJECT
  public:
    explicit ConnectionIndicator(QWidget* table);

    void Show(bool connected);

  private:
    IconImage* notConnected_;
    IconImage* connectedPicture_;
};

}  // namespace trumbello
