/*
 * Shrinks a label's font until its text fits, measuring again whenever the text or the size
 * changes.
 */
#include "table/fitting_label.h"

#include <QFontMetricsF>

#include "ui/twips_places.h"

namespace trumbello {
namespace {

constexpr qreal kSmallestPoints = 1.0;
constexpr qreal kPointStep = 0.25;

}  // namespace

QFont FontToFit(QFont font, const QString& text, qreal width) {
    // The size falls by quarter points and stops at 1 point, even if the text is still too wide. A
    // font sized in pixels reports -1 points and is returned unchanged.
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
    // Each fit starts from the designed font, so the text grows back when it gets shorter or the
    // label wider.
    setFont(FontToFit(ScaleOf(this).Font(designFont_), text(), contentsRect().width()));
}

}  // namespace trumbello
