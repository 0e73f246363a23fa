#pragma once

#include <QDialog>
#include <vector>

#include "engine/game_result.h"

class QLabel;

namespace trumbello {

class HistoryView;
class ScoreGraph;
struct GameState;

// The " Game Scores" window of one kind of game: with partners the Blue and
// Red teams, without partners the four seats. It shows the team labels, the
// score history with the score graph beside it, the totals and, once the game
// ends, its result; "Review" opens the review of the game's hands. It is created
// once; "OK" only hides it, keeping its contents until `Clear` at a new game.
class ScoreSheet : public QDialog {
    Q_OBJECT
  public:
    ScoreSheet(const GameState& state, bool partners, QWidget* parent);

    // Team labels from the seat names.
    void ShowNames();
    void ShowHistory();
    // The totals, and on the graph the scores after the hand just scored.
    void ShowTotals();
    const ScoreGraph& Graph() const { return *graph_; }
    // 1 Blue won, 2 Red won, 3 tie (partnership sheet); 4 game over (individual).
    void ShowResult(GameResult result);
    // A new game: no history, no totals, no result.
    void Clear();
    // Hides and shows the sheet again so that it comes to the front.
    void BringToFront();

  signals:
    // "Review": the Review window of the game's hands is asked for.
    void reviewRequested();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildTeams();
    void BuildTotals();
    void BuildResult();
    QString TeamLabel(int team) const;
    void StartGraph();
    int TeamSeat(int team) const;

    const GameState& state_;
    bool partners_;
    HistoryView* history_;
    ScoreGraph* graph_;
    std::size_t graphedHistory_ = 0;  // the history's length at the graph's last hand
    std::vector<QLabel*> teams_;
    std::vector<QLabel*> totals_;
    std::vector<QLabel*> states_;
    QLabel* gameOver_ = nullptr;
};

}  // namespace trumbello
