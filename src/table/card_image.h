#pragma once

#include <QLabel>

namespace trumbello {

class CardPictures;

// One card place of the local hand, or a trick holder: shows a picture and
// reports clicks and double-clicks.
class CardImage : public QLabel {
    Q_OBJECT
  public:
    explicit CardImage(QWidget* parent) : QLabel(parent) {}

    int Picture() const { return picture_; }
    void SetPicture(int picture, const QPixmap& pixmap);
    // Shows picture `picture` of the table's pictures at this image's size, and
    // again at its new size whenever it is resized; 0 shows nothing.
    void ShowFrom(CardPictures& pictures, int picture);

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int picture_ = 0;
    CardPictures* pictures_ = nullptr;
};

}  // namespace trumbello
