/*
 * Keeps a picture number, its pixmap and two optional words in step with what is painted and what
 * a screen reader says. Changes to the number, badge or note run through Rename, which rebuilds
 * the accessible name. ShowFrom remembers its source, so that a resize can fetch the same picture
 * at the new size. The badge and the focus outline are painted over the pixmap, not into it.
 */
#include "table/card_image.h"

#include <QMouseEvent>
#include <QPainter>

#include "engine/cards.h"
#include "table/card_pictures.h"
#include "table/play_feedback.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

constexpr int kOutlineWidth = 4;
constexpr int kWashAlpha = 45;

// The words a screen reader says for a picture: the card, a back or a marker.
QString PictureName(int picture) {
    // PlayFeedback lends its tr, as a free function has none of its own.
    if (picture >= kFirstCardBack) return PlayFeedback::tr("face-down card");
    if (picture == kBiddingMarker) return PlayFeedback::tr("bidding");
    if (picture == kPassingMarker) return PlayFeedback::tr("passing");
    return CardName(picture);
}

}  // namespace

CardImage::CardImage(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QColor CardImage::OutlineColour() {
    return {255, 200, 0};
}

void CardImage::SetPicture(int picture, const QPixmap& pixmap) {
    picture_ = picture;
    setPixmap(pixmap);
    Rename();
}

// The pictures are kept by pointer and not owned, so they must outlive this image's last resize or
// Redraw.
void CardImage::ShowFrom(CardPictures& pictures, int picture) {
    pictures_ = &pictures;
    SetPicture(picture,
               picture > 0 ? pictures.Picture(picture, size(), devicePixelRatioF()) : QPixmap());
}

void CardImage::Redraw() {
    if (pictures_ != nullptr) ShowFrom(*pictures_, picture_);
}

void CardImage::SetNote(const QString& note) {
    note_ = note;
    Rename();
}

void CardImage::SetBadge(const QString& badge) {
    badge_ = badge;
    Rename();
    update();
}

void CardImage::Rename() {
    QStringList words{PictureName(picture_)};
    if (!badge_.isEmpty()) words.append(badge_);
    if (!note_.isEmpty()) words.append(note_);
    // Drops empty words, so that a picture without a name leaves no stray comma in front of the
    // badge or note.
    words.removeAll(QString());
    setAccessibleName(words.join(", "));
}

void CardImage::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Redraw();
}

// Qt delivers a press before the double-click event, so a double-click emits clicked first and
// then doubleClicked.
void CardImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

void CardImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void CardImage::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void CardImage::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void CardImage::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (picture_ <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!badge_.isEmpty()) {
        // On a card 100 pixels high the band runs from 75 to 95.
        const QRect foot(0, height() * 3 / 4, width(), height() / 5);
        painter.fillRect(foot, QColor(0, 0, 0, 170));
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(foot, Qt::AlignCenter, badge_);
    }
    if (hasFocus()) {
        // A faint wash as well: under the next card only a strip of this one shows.
        QColor wash = OutlineColour();
        wash.setAlpha(kWashAlpha);
        painter.fillRect(rect(), wash);
        painter.setPen(QPen(OutlineColour(), kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on its path, so an inset of half its width, 2 pixels, keeps the whole
        // stroke inside the widget.
        const qreal inset = kOutlineWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 5, 5);
    }
}

}  // namespace trumbello
