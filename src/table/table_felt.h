#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "ui/table_scale.h"

namespace trumbello {

// Where a table designed `designedTwips` large lies on a felt of `felt`
// pixels: at the largest scale that fits, never below the designed size,
// centred across, with the felt showing left and right when the felt is
// wider; on a taller felt the table reaches down to the felt's bottom (its
// chat takes the height).
QRect TablePlaceOnFelt(QSize felt, QSize designedTwips);

// The felt the table lies on. The table keeps its designed shape: it grows
// with the felt at one scale for every place, font and card on it, and is
// centred with the felt's colour beside it.
class TableFelt : public QWidget {
    Q_OBJECT
  public:
    TableFelt(QSize designedTwips, QWidget* parent);

    QWidget* Table() const { return table_; }
    TableScale Scale() const { return scale_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QSize designedTwips_;
    QWidget* table_;
    TableScale scale_;
};

}  // namespace trumbello
