#include "table/card_image.h"

#include <QMouseEvent>

namespace trumbello {

void CardImage::SetPicture(int picture, const QPixmap& pixmap) {
    picture_ = picture;
    setPixmap(pixmap);
}

void CardImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

void CardImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace trumbello
