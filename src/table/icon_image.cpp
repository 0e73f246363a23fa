/*
 * Paints one table icon over its whole area and reports mouse presses and releases while it is
 * pressable.
 */
#include "table/icon_image.h"

#include <QPainter>

namespace trumbello {

IconImage::IconImage(QWidget* parent) : QWidget(parent) {
    SetPressable(false);
}

void IconImage::SetIcon(TableIcon icon) {
    icon_ = icon;
    update();
}

void IconImage::SetPressable(bool pressable) {
    // When not pressable, mouse events go to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, !pressable);
}

void IconImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTableIcon(painter, rect(), icon_);
}

void IconImage::mousePressEvent(QMouseEvent*) {
    emit pressed();
}

void IconImage::mouseReleaseEvent(QMouseEvent*) {
    emit released();
}

}  // namespace trumbello
