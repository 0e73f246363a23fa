/*
 * Paints a status message itself so that it can be shortened to the width at hand, and leaves a
 * bar without a message to QStatusBar.
 */
#include "table/eliding_status_bar.h"

#include <QPainter>
#include <QStyleOption>

namespace trumbello {
namespace {

// As far from the line's ends as QStatusBar keeps its own message.
constexpr int kMessageMargin = 6;

}  // namespace

ElidingStatusBar::ElidingStatusBar(QWidget* parent) : QStatusBar(parent) {
    // An emptied message arrives as an empty string, which removes the tool tip too.
    connect(this, &QStatusBar::messageChanged, this, &QWidget::setToolTip);
}

void ElidingStatusBar::paintEvent(QPaintEvent* event) {
    const QString message = currentMessage();
    if (message.isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The base class does not paint while there is a message, so the panel has to be drawn here,
    // before the text that lies on it.
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QRect area = rect().adjusted(kMessageMargin, 0, -kMessageMargin, 0);
    painter.setPen(palette().windowText().color());
    painter.drawText(area, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(message, Qt::ElideRight, area.width()));
}

}  // namespace trumbello
