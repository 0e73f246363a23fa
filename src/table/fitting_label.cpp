/*
 * Shrinks fonts step by step until a text fits its label. At each fit FittingLabel starts from its
 * design font, scaled to the table, while FittingParagraph starts from the font it has at that
 * moment. Both fit again when they are resized.
 */
#include "table/fitting_label.h"

#include <QEvent>
#include <QFontMetricsF>

#include "ui/twips_places.h"

namespace trumbello {
namespace {

constexpr qreal kSmallestPoints = 1.0;
constexpr qreal kPointStep = 0.25;

// The largest font, at most `font`'s size, in which `text`, wrapped at word
// boundaries, stays within `box`.
QFont FontToFitBox(QFont font, const QString& text, QSize box) {
    const QRectF area(QPointF(0, 0), QSizeF(box));
    // A step is taken only if it ends at or above kSmallestPoints: 1.25 may become 1.0, but 1.0 is
    // kept even if the text is still too tall. A font sized in pixels reports a point size of -1
    // and comes back unchanged.
    while (QFontMetricsF(font).boundingRect(area, Qt::TextWordWrap, text).height() > box.height() &&
           font.pointSizeF() - kPointStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    }
    return font;
}

}  // namespace

QFont FontToFit(QFont font, const QString& text, qreal width) {
    while (QFontMetricsF(font).horizontalAdvance(text) > width &&
           font.pointSizeF() - kPointStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    }
    return font;
}

FittingLabel::FittingLabel(const QString& text, const QFont& designFont, QWidget* parent)
    : QLabel(text, parent), designFont_(designFont) {
    setStyleSheet("color: white; background: transparent;");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ScaleOf(parent).Font(designFont));
}

void FittingLabel::SetText(const QString& text) {
    setText(text);
    Fit();
}

void FittingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void FittingLabel::Fit() {
    // Starting from the design font lets the text grow back when the label widens or the text gets
    // shorter.
    setFont(FontToFit(ScaleOf(this).Font(designFont_), text(), contentsRect().width()));
}

FittingParagraph::FittingParagraph(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

void FittingParagraph::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void FittingParagraph::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Fit();
}

// A smaller font changes the font again, and then fits.
void FittingParagraph::Fit() {
    const QFont fitting = FontToFitBox(font(), text(), contentsRect().size());
    // setFont leads back here through changeEvent; the comparison ends that loop once there is
    // nothing left to shrink.
    if (fitting != font()) setFont(fitting);
}

}  // namespace trumbello
