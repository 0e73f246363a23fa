#pragma once

#include <QLabel>

namespace trumbello {

// One card place of the local hand, or a trick holder: shows a picture and
// reports clicks and double-clicks.
class CardImage : public QLabel {
    Q_OBJECT
  public:
    explicit CardImage(QWidget* parent) : QLabel(parent) {}

    int Picture() const { return picture_; }
    void SetPicture(int picture, const QPixmap& pixmap);

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int picture_ = 0;
};

}  // namespace trumbello
