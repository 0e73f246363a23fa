#pragma once

#include <QDialog>
#include <vector>

#include "engine/game_result.h"

class QLabel;

namespace trumbello {

class HistoryView;
struct GameState;

// The " Game Scores" window of one kind of game: with partners the Blue and
// Red teams, without partners the four seats. It shows the team labels, the
// score history, the totals and, once the game ends, its result. It is created
// once; "OK" only hides it, keeping its contents until `Clear` at a new game.
class ScoreSheet : public QDialog {
    Q_OBJECT
  public:
    ScoreSheet(const GameState& state, bool partners, QWidget* parent);

    // Team labels from the seat names.
    void ShowNames();
    void ShowHistory();
    void ShowTotals();
    // 1 Blue won, 2 Red won, 3 tie (partnership sheet); 4 game over (individual).
    void ShowResult(GameResult result);
    // A new game: no history, no totals, no result.
    void Clear();
    // Hides and shows the sheet again so that it comes to the front.
    void BringToFront();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildTeams();
    void BuildTotals();
    void BuildResult();
    QString TeamLabel(int team) const;
    int TeamSeat(int team) const;

    const GameState& state_;
    bool partners_;
    HistoryView* history_;
    std::vector<QLabel*> teams_;
    std::vector<QLabel*> totals_;
    std::vector<QLabel*> states_;
    QLabel* gameOver_ = nullptr;
};

}  // namespace trumbello
