#include "table/table_shape.h"

#include <QPainter>

namespace trumbello {

TableShape::TableShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TableShape::SetFill(const QColor& fill) {
    fill_ = fill;
    update();
}

void TableShape::SetBorder(const QColor& border, int width) {
    border_ = border;
    borderWidth_ = width;
    update();
}

void TableShape::SetText(const QString& text, const QFont& font, const QColor& colour) {
    text_ = text;
    font_ = font;
    textColour_ = colour;
    update();
}

void TableShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, borderWidth_));
    painter.setBrush(fill_);
    const qreal inset = borderWidth_ / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
        case Kind::Rectangle:
            painter.drawRect(area);
            break;
        case Kind::RoundedRectangle:
            painter.drawRoundedRect(area, 8, 8);
            break;
        case Kind::Oval:
            painter.drawEllipse(area);
            break;
    }
    if (!text_.isEmpty()) {
        painter.setFont(font_);
        painter.setPen(textColour_);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text_);
    }
}

}  // namespace trumbello
