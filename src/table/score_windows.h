#pragma once

#include <QPointer>

#include "engine/game_result.h"

class QWidget;

namespace trumbello {

class GameSettingsWindow;
class HandReport;
class ScoreSheet;
struct GameState;

// The score windows of the table: the two score sheets, made once and kept
// (hidden) as children of the main window, and the hand report and game
// settings window, made afresh each time they open. `partners` picks the
// partnership (true) or the individual (false) window. The main window must
// outlive this object.
class ScoreWindows {
  public:
    ScoreWindows(const GameState& state, QWidget& mainWindow);

    ScoreSheet& Sheet(bool partners) const;

    void HistoryChanged(bool partners);
    void SetSheetTotals(bool partners);
    // 1 Blue won, 2 Red won, 3 tie, 4 the game without partners is over.
    void ShowGameResult(GameResult result);
    void BringScoreSheetToFront(bool partners);
    // The "&Score" button: the sheet is hidden and shown again, so it comes to the front.
    void ShowScoreSheet(bool partners);
    // Closes the open report, if any, and opens a new one for the hand just scored.
    void ShowHandReport(bool partners);
    // Closes the open settings window, if any, and opens a new one.
    void ShowGameSettings();
    // The seats' names changed: both sheets' team labels follow.
    void NamesChanged();
    // A new game: both sheets emptied.
    void NewGame();

  private:
    const GameState& state_;
    QWidget& mainWindow_;
    ScoreSheet* partnershipSheet_;
    ScoreSheet* individualSheet_;
    QPointer<HandReport> report_;
    QPointer<GameSettingsWindow> settings_;
};

}  // namespace trumbello
