/*
 * Paints a filled, bordered shape with optional centred text. The setters only store designed
 * values and ask for a repaint. Each paint derives border width, corner radius and font again from
 * those values and the scale found for the widget, so nothing scaled is ever kept.
 */
#include "table/table_shape.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/twips_places.h"

namespace trumbello {
namespace {

constexpr auto kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The designed font, made smaller while the wrapped text would spill out of `area`.
QFont FontWithin(QFont font, const QString& text, const QRectF& area) {
    // The lambda measures `font` by reference, so each quarter-point cut is measured again: a 12
    // point text that first fits at 10.5 takes six cuts. Cutting stops at 1.25 points even if the
    // text still spills.
    auto spills = [&] {
        const QRectF needed = QFontMetricsF(font).boundingRect(area, kTextFlags, text);
        return needed.width() > area.width() || needed.height() > area.height();
    };
    while (spills() && font.pointSizeF() > 1.25) font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

}  // namespace

TableShape::TableShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // Clicks pass through the shape to whatever lies beneath it.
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

QFont TableShape::ShownFont() const {
    return FontWithin(ScaleOf(this).Font(font_), text_, rect());
}

void TableShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = ScaleOf(this).Factor();
    const qreal borderWidth = borderWidth_ * scale;
    painter.setPen(QPen(border_, borderWidth));
    painter.setBrush(fill_);
    // A pen is centred on its outline, so half of it would fall outside the widget. A border of 2
    // at scale 1.5 is 3 pixels wide and needs an inset of 1.5.
    const qreal inset = borderWidth / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
        case Kind::Rectangle:
            painter.drawRect(area);
            break;
        case Kind::RoundedRectangle:
            painter.drawRoundedRect(area, 8 * scale, 8 * scale);
            break;
        case Kind::Oval:
            painter.drawEllipse(area);
            break;
    }
    if (!text_.isEmpty()) {
        painter.setFont(ShownFont());
        painter.setPen(textColour_);
        painter.drawText(rect(), kTextFlags, text_);
    }
}

}  // namespace trumbello
