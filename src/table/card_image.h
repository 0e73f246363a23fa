#pragma once

#include <QLabel>

namespace trumbello {

class CardPictures;

// One card place of the local hand, or a trick holder: shows a picture and
// reports clicks and double-clicks. It is named for screen readers by the
// card it shows; with the keyboard focus it is outlined, so the card the keys
// act on is always in view.
class CardImage : public QLabel {
    Q_OBJECT
  public:
    explicit CardImage(QWidget* parent);

    int Picture() const { return picture_; }
    void SetPicture(int picture, const QPixmap& pixmap);
    // Shows picture `picture` of the table's pictures at this image's size, and
    // again at its new size whenever it is resized; 0 shows nothing.
    void ShowFrom(CardPictures& pictures, int picture);
    // Shows its picture again from the pictures it was last shown from.
    void Redraw();
    // Words added to the card's name for screen readers ("raised"); empty for none.
    void SetNote(const QString& note);
    // A word written across the foot of the card and added to its name ("led", "won").
    void SetBadge(const QString& badge);
    QString Badge() const { return badge_; }
    // The colour of the outline drawn around the card while it has the focus.
    static QColor OutlineColour();

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Rename();

    int picture_ = 0;
    QString note_;
    QString badge_;
    CardPictures* pictures_ = nullptr;
};

}  // namespace trumbello
