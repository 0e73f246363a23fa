#include "table/table_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace trumbello {
namespace {

const QColor kOutline{40, 40, 40};
const QColor kLightGrey{210, 210, 210};
const QColor kMidGrey{150, 150, 150};
const QColor kIris{30, 90, 170};
const QColor kLinkOn{0, 190, 0};
const QColor kLinkOff{210, 0, 0};

// Every drawing below is made on a 100 x 100 square; this maps it onto `area`.
void UseUnitSquare(QPainter& painter, const QRectF& area) {
    const qreal side = std::min(area.width(), area.height());
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.scale(side / 100.0, side / 100.0);
}

QPen Outline(qreal width) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An open eye: a white almond with a blue iris, a black pupil and a glint.
void PaintEye(QPainter& painter) {
    QPainterPath almond;
    almond.moveTo(4, 50);
    almond.quadTo(50, 2, 96, 50);
    almond.quadTo(50, 98, 4, 50);
    painter.setPen(Outline(5));
    painter.setBrush(Qt::white);
    painter.drawPath(almond);
    painter.setClipPath(almond);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIris);
    painter.drawEllipse(QPointF(50, 50), 22, 22);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(50, 50), 10, 10);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(57, 43), 5, 5);
}

// The connection pictures stand on a white card, so that the lamp reads on
// every table colour.
void PaintCard(QPainter& painter) {
    painter.setPen(QPen(kMidGrey, 3));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(2, 2, 96, 96), 14, 14);
}

// A plug with two pins, pointing right, its face at `face`.
void PaintPlug(QPainter& painter, qreal face) {
    painter.setPen(Outline(5));
    painter.setBrush(kLightGrey);
    painter.drawLine(QPointF(8, 64), QPointF(face - 22, 64));  // the cable
    painter.drawRoundedRect(QRectF(face - 24, 48, 24, 32), 5, 5);
    painter.drawLine(QPointF(face, 56), QPointF(face + 12, 56));
    painter.drawLine(QPointF(face, 72), QPointF(face + 12, 72));
}

// A socket facing left, its face at `face`, with its cable leaving right.
void PaintSocket(QPainter& painter, qreal face) {
    painter.setPen(Outline(5));
    painter.setBrush(kLightGrey);
    painter.drawLine(QPointF(face + 22, 64), QPointF(92, 64));
    painter.drawRoundedRect(QRectF(face, 44, 24, 40), 5, 5);
}

// The lamp above the link: green while connected, red while not.
void PaintLamp(QPainter& painter, const QColor& colour) {
    painter.setPen(Outline(4));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(50, 24), 14, 14);
}

void PaintConnected(QPainter& painter) {
    PaintCard(painter);
    PaintSocket(painter, 50);
    PaintPlug(painter, 50);
    PaintLamp(painter, kLinkOn);
}

void PaintNotConnected(QPainter& painter) {
    PaintCard(painter);
    PaintSocket(painter, 66);
    PaintPlug(painter, 34);
    PaintLamp(painter, kLinkOff);
}

// Head and shoulders.
void PaintHuman(QPainter& painter) {
    painter.setPen(Outline(5));
    painter.setBrush(Qt::white);
    QPainterPath shoulders;
    shoulders.moveTo(12, 96);
    shoulders.cubicTo(12, 62, 88, 62, 88, 96);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.drawEllipse(QPointF(50, 32), 20, 22);
}

// A screen on a stand.
void PaintComputer(QPainter& painter) {
    painter.setPen(Outline(5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(6, 10, 88, 62), 8, 8);
    painter.setBrush(kIris);
    painter.drawRect(QRectF(17, 20, 66, 42));
    painter.setBrush(kLightGrey);
    painter.drawRect(QRectF(40, 72, 20, 12));
    painter.drawRoundedRect(QRectF(22, 84, 56, 10), 4, 4);
}

}  // namespace

void PaintTableIcon(QPainter& painter, const QRectF& area, TableIcon icon) {
    if (icon == TableIcon::None) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    UseUnitSquare(painter, area);
    switch (icon) {
        case TableIcon::Eye:
            PaintEye(painter);
            break;
        case TableIcon::Connected:
            PaintConnected(painter);
            break;
        case TableIcon::NotConnected:
            PaintNotConnected(painter);
            break;
        case TableIcon::Human:
            PaintHuman(painter);
            break;
        case TableIcon::Computer:
            PaintComputer(painter);
            break;
        case TableIcon::None:
            break;
    }
    painter.restore();
}

}  // namespace trumbello
