#pragma once

#include <QWidget>

#include "table/table_icons.h"

namespace trumbello {

// One small picture on the table, drawn by the program (TableIcon). It lets
// the mouse through to what lies under it unless it is made pressable; then
// it reports a button going down and coming up on it.
class IconImage : public QWidget {
    Q_OBJECT
  public:
    explicit IconImage(QWidget* parent);

    TableIcon Icon() const { return icon_; }
    void SetIcon(TableIcon icon);
    void SetPressable(bool pressable);

  signals:
    void pressed();
    void released();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    TableIcon icon_ = TableIcon::None;
};

}  // namespace trumbello
