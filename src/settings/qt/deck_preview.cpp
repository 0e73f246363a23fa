/*
 * Draws four elements of an SVG deck from left to right on one transparent pixmap, each scaled to
 * a card-sized cell.
 */
#include "settings/qt/deck_preview.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace trumbello {
namespace {

constexpr int kGap = 4;
const std::array<const char*, 4> kShownElements = {"1_spade", "queen_heart", "10_diamond", "back"};

}  // namespace

QPixmap DeckPreview(const QString& file, QSize card) {
    QSvgRenderer deck(file);
    if (!deck.isValid() || card.isEmpty()) return {};
    const int count = static_cast<int>(kShownElements.size());
    // The gap counts only between cards: at a card width of 60 the pixmap is 4 * 60 + 3 * 4 = 252
    // wide.
    QPixmap preview(count * card.width() + (count - 1) * kGap, card.height());
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing);
    int left = 0;
    for (const char* element : kShownElements) {
        const QString id = QString::fromLatin1(element);
        // An element the deck lacks leaves its cell transparent; the later cards keep their
        // places.
        if (deck.elementExists(id)) deck.render(&painter, id, QRectF(QPoint(left, 0), card));
        left += card.width() + kGap;
    }
    return preview;
}

}  // namespace trumbello
