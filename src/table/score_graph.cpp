/*
 * Draws the scores of a game as lines and can save the picture. Start sets the sides, the marks
 * and an empty list of hands, and AddHand then appends one row of scores; both ask for a repaint.
 * Painting works out the whole scale anew from Span, so the graph shrinks to fit as hands and
 * scores grow.
 */
#include "table/score_graph.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace trumbello {
namespace {

constexpr int kMargin = 8;
const QColor kPaper{250, 250, 240};
const QColor kMarks{120, 120, 120};

}  // namespace

ScoreGraph::ScoreGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scoreGraph"));
    setToolTip(tr("Each side's score after each hand"));
}

void ScoreGraph::Start(std::vector<QColor> colours, int target, std::optional<int> losing) {
    colours_ = std::move(colours);
    hands_.clear();
    target_ = target;
    losing_ = losing;
    update();
}

void ScoreGraph::AddHand(std::vector<int> scores) {
    // Painting reads one score per colour from every row, so each row is brought to that length:
    // missing scores become 0 and extra ones are dropped. Start must therefore come first.
    scores.resize(colours_.size());
    hands_.push_back(std::move(scores));
    update();
}

std::pair<int, int> ScoreGraph::Span() const {
    // Zero is always inside the span, because every line starts there.
    int low = std::min(0, losing_.value_or(0));
    int high = std::max(0, target_);
    for (const std::vector<int>& hand : hands_) {
        for (const int score : hand) {
            low = std::min(low, score);
            high = std::max(high, score);
        }
    }
    // Painting divides by high minus low, so the two must differ: a span of 0 to 0 becomes 0 to 1.
    return {low, high == low ? low + 1 : high};
}

void ScoreGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kPaper);
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const auto [low, high] = Span();
    // Screen coordinates grow downwards, so scores are measured up from the bottom. With a span of
    // 0 to 500 and an area 100 high, 250 lies 50 above the bottom.
    const auto y = [&](int score) {
        return area.bottom() - (score - low) * area.height() / (high - low);
    };
    // At least one hand is assumed, or x would divide by zero before the first is scored.
    const int hands = std::max<int>(1, static_cast<int>(hands_.size()));
    // Hand 0 is the start of the game at the left edge and the last hand lies on the right edge.
    // With four hands and a width of 400, hand 1 is at 100.
    const auto x = [&](int hand) { return area.left() + hand * area.width() / hands; };

    painter.setPen(QPen(kMarks, 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), y(target_)), QPointF(area.right(), y(target_)));
    if (losing_)
        painter.drawLine(QPointF(area.left(), y(*losing_)), QPointF(area.right(), y(*losing_)));
    painter.setPen(QPen(kMarks, 1));
    painter.drawLine(QPointF(area.left(), y(0)), QPointF(area.right(), y(0)));
    // The target's figure below its line, the limit's above: both inside the graph.
    painter.drawText(QPointF(area.left() + 2, y(target_) + 12), QString::number(target_));
    if (losing_)
        painter.drawText(QPointF(area.left() + 2, y(*losing_) - 3), QString::number(*losing_));

    for (std::size_t side = 0; side < colours_.size(); ++side) {
        // Each side starts at score 0, so row 0 of the hands ends at x(1).
        QPainterPath line(QPointF(x(0), y(0)));
        for (std::size_t hand = 0; hand < hands_.size(); ++hand)
            line.lineTo(x(static_cast<int>(hand) + 1), y(hands_[hand][side]));
        painter.setPen(QPen(colours_[side], 2));
        painter.drawPath(line);
    }
}

bool ScoreGraph::SaveAs(const QString& path) {
    // The widget is painted into a picture at its present size, so the file looks like the graph
    // on screen.
    return grab().save(path, "PNG");
}

void ScoreGraph::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* save = menu.addAction(tr("Save as PNG..."));
    save->setObjectName(QStringLiteral("saveGraph"));
    connect(save, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save the Score Graph"),
                                                          QStringLiteral("score-graph.png"),
                                                          tr("PNG images (*.png)"));
        // An empty path means the dialog was cancelled, which is no failure.
        if (!path.isEmpty() && !SaveAs(path))
            QMessageBox::warning(this, tr("Score Graph"),
                                 tr("The graph could not be saved as %1").arg(path));
    });
    menu.exec(event->globalPos());
}

}  // namespace trumbello
