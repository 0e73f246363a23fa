/*
 * Paints card-sized pictures: two markers for what a seat is doing, and plain faces and backs.
 * Each public function hands an idle painter to BlankCard, which opens it on a new pixmap, then
 * draws on that card and ends the painter before returning the picture. Measures are fractions of
 * the pixel size, so the drawings scale with the card.
 */
#include "table/card_drawings.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <array>

namespace trumbello {
namespace {

constexpr int kRanksPerSuit = 13;
constexpr int kLowerJoker = 53;

// A transparent picture with a rounded, outlined card filled with `fill`.
// The painter is left ready for drawing on the card.
QPixmap BlankCard(QSize pixels, const QBrush& fill, QPainter& painter) {
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke straddles its path, so moving the card in by a full pen width keeps the outline
    // inside the picture. At 120 pixels wide the pen is 2 and the corner radius 10; narrow cards
    // still get a pen of 1.
    const qreal pen = qMax(1.0, pixels.width() / 60.0);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(pen, pen, -pen, -pen);
    const qreal radius = pixels.width() / 12.0;
    painter.setPen(QPen(QColor(60, 60, 60), pen));
    painter.setBrush(fill);
    painter.drawRoundedRect(card, radius, radius);
    return picture;
}

void DrawCaption(QPainter& painter, QSize pixels, const QString& text, const QColor& colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Without the floor, a width under 4 would give size 0, which QFont does not accept.
    font.setPixelSize(qMax(6, pixels.width() / 4));
    painter.setFont(font);
    painter.setPen(colour);
    const QRectF band(0, pixels.height() * 0.68, pixels.width(), pixels.height() * 0.25);
    painter.drawText(band, Qt::AlignCenter, text);
}

// A yellow pencil lying diagonally across the upper part of the card.
void DrawPencil(QPainter& painter, QSize pixels) {
    const qreal unit = pixels.width() / 10.0;
    // Saved so that the shift and the turn end with the pencil and the caption is drawn upright.
    painter.save();
    // From here the origin lies within the pencil and x runs along it, from the eraser's end at
    // -3.6 units to the tip at 3.4. The turn by -45 degrees points the tip to the upper right.
    painter.translate(pixels.width() * 0.5, pixels.height() * 0.36);
    painter.rotate(-45);
    painter.setPen(QPen(QColor(40, 40, 40), qMax(1.0, unit / 8)));
    painter.setBrush(QColor(240, 80, 120));
    painter.drawRect(QRectF(-3.6 * unit, -0.6 * unit, 0.8 * unit, 1.2 * unit));
    painter.setBrush(QColor(245, 200, 40));
    painter.drawRect(QRectF(-2.8 * unit, -0.6 * unit, 4.6 * unit, 1.2 * unit));
    painter.setBrush(QColor(235, 200, 150));
    painter.drawPolygon(QPolygonF({QPointF(1.8 * unit, -0.6 * unit), QPointF(3.4 * unit, 0),
                                   QPointF(1.8 * unit, 0.6 * unit)}));
    painter.setBrush(QColor(40, 40, 40));
    // At 2.9 units the wood is 0.6 * 0.5 / 1.6, about 0.19, to either side, so the dark point
    // follows its slanted edges.
    painter.drawPolygon(QPolygonF({QPointF(2.9 * unit, -0.19 * unit), QPointF(3.4 * unit, 0),
                                   QPointF(2.9 * unit, 0.19 * unit)}));
    painter.restore();
}

// An arrow along y from x0 to x1, its head at x1.
void DrawArrow(QPainter& painter, qreal x0, qreal x1, qreal y, qreal thickness) {
    // The sign puts the neck behind the head either way: with thickness 10, an arrow from 20 to 80
    // has its neck at 64, and one from 80 to 20 at 36.
    const qreal direction = x1 > x0 ? 1 : -1;
    const qreal neck = x1 - direction * thickness * 1.6;
    QPainterPath arrow;
    arrow.moveTo(x0, y - thickness / 2);
    arrow.lineTo(neck, y - thickness / 2);
    arrow.lineTo(neck, y - thickness * 1.2);
    arrow.lineTo(x1, y);
    arrow.lineTo(neck, y + thickness * 1.2);
    arrow.lineTo(neck, y + thickness / 2);
    arrow.lineTo(x0, y + thickness / 2);
    arrow.closeSubpath();
    painter.drawPath(arrow);
}

QString RankText(int rank) {
    static const std::array<const char*, kRanksPerSuit> texts = {"2", "3",  "4", "5", "6", "7", "8",
                                                                 "9", "10", "J", "Q", "K", "A"};
    // Rank 1 is "2" and rank 13 is "A"; the rank must lie in 1..13, as the index is not checked.
    return QString::fromLatin1(texts[static_cast<std::size_t>(rank - 1)]);
}

}  // namespace

QPixmap DrawBiddingMarker(QSize pixels) {
    QPainter painter;
    QPixmap picture = BlankCard(pixels, QColor(255, 250, 225), painter);
    DrawPencil(painter, pixels);
    DrawCaption(painter, pixels, QStringLiteral("BID"), QColor(20, 90, 40));
    painter.end();
    return picture;
}

QPixmap DrawPassingMarker(QSize pixels) {
    QPainter painter;
    QPixmap picture = BlankCard(pixels, QColor(225, 238, 255), painter);
    const qreal width = pixels.width();
    const qreal thickness = width / 10.0;
    painter.setPen(QPen(QColor(20, 40, 90), qMax(1.0, width / 80.0)));
    painter.setBrush(QColor(50, 110, 210));
    DrawArrow(painter, width * 0.18, width * 0.82, pixels.height() * 0.25, thickness);
    painter.setBrush(QColor(210, 90, 40));
    DrawArrow(painter, width * 0.82, width * 0.18, pixels.height() * 0.47, thickness);
    DrawCaption(painter, pixels, QStringLiteral("PASS"), QColor(20, 40, 90));
    painter.end();
    return picture;
}

QPixmap DrawPlainFace(int cardNumber, QSize pixels) {
    static const std::array<QChar, 4> suitSigns = {QChar(0x2663), QChar(0x2660), QChar(0x2666),
                                                   QChar(0x2665)};
    QPainter painter;
    QPixmap picture = BlankCard(pixels, Qt::white, painter);
    // Cards 1..52 fall into suits 0..3 of 13 each: 40 gives suit 3 and rank 1, the two of hearts.
    // 53 and 54 give suit 4, the jokers.
    const int suit = (cardNumber - 1) / kRanksPerSuit;
    // Suits 2 and 3 carry the diamond and heart signs; of the jokers only 54 is red.
    const bool red = suit == 2 || suit == 3 || cardNumber > kLowerJoker;
    const QString text = suit < 4
                             ? RankText((cardNumber - 1) % kRanksPerSuit + 1) + QLatin1Char('\n') +
                                   suitSigns[static_cast<std::size_t>(suit)]
                             : QStringLiteral("JOKER");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // "JOKER" is wider than a rank or a sign and gets a smaller size.
    font.setPixelSize(qMax(6, pixels.width() / (suit < 4 ? 3 : 5)));
    painter.setFont(font);
    painter.setPen(red ? QColor(200, 20, 20) : Qt::black);
    painter.drawText(QRectF(QPointF(0, 0), QSizeF(pixels)), Qt::AlignCenter, text);
    painter.end();
    return picture;
}

QPixmap DrawPlainBack(int backIndex, QSize pixels) {
    static const std::array<QColor, 3> colours = {QColor(200, 60, 160), QColor(30, 110, 60),
                                                  QColor(40, 60, 150)};
    QPainter painter;
    QPixmap picture = BlankCard(pixels, colours[static_cast<std::size_t>(backIndex)], painter);
    const qreal inset = pixels.width() / 10.0;
    painter.setBrush(QBrush(Qt::white, Qt::DiagCrossPattern));
    // The pen set by BlankCard still applies, so the pattern is outlined like the card.
    painter.drawRect(QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(inset, inset, -inset, -inset));
    painter.end();
    return picture;
}

}  // namespace trumbello
