#pragma once

#include <QStatusBar>

namespace trumbello {

// The table's status line: a message wider than the window ends in "…"
// instead of being cut off, and the whole of it is the line's tool tip.
class ElidingStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    explicit ElidingStatusBar(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trumbello
