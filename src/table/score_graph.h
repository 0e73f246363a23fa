#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

namespace trumbello {

// Each side's score after each hand, drawn as one line per side from the
// game's start (every side at 0), with the target score and, with partners,
// the losing limit marked as level lines. Its context menu saves it as PNG.
class ScoreGraph : public QWidget {
    Q_OBJECT
  public:
    explicit ScoreGraph(QWidget* parent);

    // A new game of `colours.size()` sides: no hands yet.
    void Start(std::vector<QColor> colours, int target, std::optional<int> losing);
    // The sides' scores after a hand just scored.
    void AddHand(std::vector<int> scores);
    const std::vector<std::vector<int>>& Hands() const { return hands_; }
    // The graph as a PNG file; false when it could not be written.
    bool SaveAs(const QString& path);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The scores the graph spans: the marks, 0 and every score.
    std::pair<int, int> Span() const;

    std::vector<QColor> colours_;
    std::vector<std::vector<int>> hands_;
    int target_ = 0;
    std::optional<int> losing_;
};

}  // namespace trumbello
