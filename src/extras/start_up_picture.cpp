/*
 * Paints the start-up picture into a pixmap, with no image file behind it. StartUpPicture sets the
 * size and calls the painters from back to front: felt, fan of cards, title. Nearly all measures
 * are fractions of the picture's size, so the layout scales with the twips conversion. As it makes
 * a QPixmap, the application object must exist first.
 */
#include "extras/start_up_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QRadialGradient>
#include <array>

#include "ui/twips.h"

namespace trumbello {
namespace {

constexpr int kWidthTwips = 7650;
constexpr int kHeightTwips = 6135;
constexpr double kFanStepDegrees = 14.0;

struct FannedCard {
    const char* rank;
    QChar suit;
    QColor ink;
};

// Listed from left to right; each card is painted over the one before it. The code points are the
// spade, heart, club and diamond signs.
const std::array<FannedCard, 5> kFan{{
    {"A", QChar(0x2660), Qt::black},
    {"K", QChar(0x2665), QColor(200, 0, 0)},
    {"Q", QChar(0x2663), Qt::black},
    {"J", QChar(0x2666), QColor(200, 0, 0)},
    {"10", QChar(0x2660), Qt::black},
}};

void PaintFelt(QPainter& painter, QSize size) {
    // The radius is 0.7 of the width, a little more than the distance from centre to corner (about
    // 0.64), so the corners come close to the darkest green without reaching it.
    QRadialGradient felt(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.7);
    felt.setColorAt(0.0, QColor(20, 140, 60));
    felt.setColorAt(1.0, QColor(0, 60, 20));
    painter.fillRect(QRect(QPoint(0, 0), size), felt);
}

void PaintTitle(QPainter& painter, QSize size) {
    QFont title(QStringLiteral("serif"));
    title.setBold(true);
    title.setPixelSize(size.height() / 6);
    painter.setFont(title);
    const QRect band(0, size.height() / 16, size.width(), size.height() / 4);
    painter.setPen(QColor(0, 0, 0, 140));
    // The dark, half-transparent copy goes first and 3 pixels off, as a shadow under the bright
    // one.
    painter.drawText(band.translated(3, 3), Qt::AlignCenter, QStringLiteral("Trumbello"));
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("Trumbello"));

    QFont line(QStringLiteral("sans"));
    line.setPixelSize(size.height() / 22);
    painter.setFont(line);
    painter.setPen(Qt::white);
    // The strip begins a ninth of the height above the bottom and is a twelfth high, which leaves
    // a thirty-sixth free below it.
    painter.drawText(QRect(0, size.height() - size.height() / 9, size.width(), size.height() / 12),
                     Qt::AlignCenter, QCoreApplication::translate("StartUp", "Four-handed Spades"));
}

void PaintCard(QPainter& painter, const FannedCard& card, QRectF face) {
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(face, 8, 8);
    painter.setPen(card.ink);
    QFont corner(QStringLiteral("sans"));
    corner.setBold(true);
    corner.setPixelSize(static_cast<int>(face.height() / 7));
    painter.setFont(corner);
    const QRectF index(face.left() + 6, face.top() + 4, face.width() / 3, face.height() / 3);
    painter.drawText(index, Qt::AlignLeft | Qt::AlignTop,
                     QString::fromLatin1(card.rank) + QLatin1Char('\n') + card.suit);
    QFont pip(QStringLiteral("sans"));
    pip.setPixelSize(static_cast<int>(face.height() / 2.5));
    painter.setFont(pip);
    painter.drawText(face, Qt::AlignCenter, QString(card.suit));
}

void PaintFan(QPainter& painter, QSize size) {
    const double cardHeight = size.height() * 0.42;
    // Given relative to the pivot: 0.36 is half the width of 0.72, which centres the card, and the
    // lower edge lies 1.45 - 1 = 0.45 card heights above the pivot. That gap spreads the cards as
    // they turn.
    const QRectF face(-cardHeight * 0.36, -cardHeight * 1.45, cardHeight * 0.72, cardHeight);
    const QPointF pivot(size.width() / 2.0, size.height() * 0.98);
    // Five cards have four steps between them: -14 * 4 / 2 = -28, so the angles run -28, -14, 0,
    // 14, 28 and the fan is symmetric.
    const double first = -kFanStepDegrees * static_cast<double>(kFan.size() - 1) / 2.0;
    for (std::size_t i = 0; i < kFan.size(); ++i) {
        // Without save and restore, each card's shift and turn would add to those of the cards
        // before it.
        painter.save();
        painter.translate(pivot);
        painter.rotate(first + kFanStepDegrees * static_cast<double>(i));
        PaintCard(painter, kFan[i], face);
        painter.restore();
    }
}

}  // namespace

QPixmap StartUpPicture() {
    const QSize size = TwipsSize(kWidthTwips, kHeightTwips);
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The felt must come first: it covers the whole pixmap, whose contents are undefined until
    // painted.
    PaintFelt(painter, size);
    PaintFan(painter, size);
    PaintTitle(painter, size);
    return picture;
}

}  // namespace trumbello
