#pragma once

#include <QObject>
#include <array>

class QWidget;

namespace trumbello {

class TableShape;

// The score and bag boxes at the top left, by box: 0 blue, 1 red, 2 purple,
// 3 green. With partners only blue and red are used (the two teams); bag
// boxes show only with sandbagging on.
class ScoreBoxes : public QObject {
    Q_OBJECT
  public:
    explicit ScoreBoxes(QWidget* table);

    TableShape* Score(int box) const { return scores_[static_cast<std::size_t>(box)]; }
    TableShape* Bags(int box) const { return bags_[static_cast<std::size_t>(box)]; }

    void SetScore(int box, int score);
    void SetBags(int box, int bags);
    // A game begins: the boxes the rules use, at "0" and "0 Bags".
    void Prepare(bool partners, bool sandbagging);
    // Before any table: blue and red shown empty, the rest hidden.
    void Reset();

  private:
    std::array<TableShape*, 4> scores_{};
    std::array<TableShape*, 4> bags_{};
};

}  // namespace trumbello
