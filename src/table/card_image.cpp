#include "table/card_image.h"

#include <QMouseEvent>

#include "table/card_pictures.h"

namespace trumbello {

void CardImage::SetPicture(int picture, const QPixmap& pixmap) {
    picture_ = picture;
    setPixmap(pixmap);
}

void CardImage::ShowFrom(CardPictures& pictures, int picture) {
    pictures_ = &pictures;
    SetPicture(picture,
               picture > 0 ? pictures.Picture(picture, size(), devicePixelRatioF()) : QPixmap());
}

void CardImage::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (pictures_ != nullptr) ShowFrom(*pictures_, picture_);
}

void CardImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

void CardImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace trumbello
