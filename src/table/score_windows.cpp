/*
 * Passes each request on to the sheet for the kind of game, or opens a fresh report or settings
 * window. Both sheets exist from the start, so either can be filled while hidden. Names and new
 * games go to both, whichever kind is being played.
 */
#include "table/score_windows.h"

#include "engine/game_state.h"
#include "table/game_settings_window.h"
#include "table/hand_report.h"
#include "table/score_sheet.h"

namespace trumbello {

ScoreWindows::ScoreWindows(const GameState& state, QWidget& mainWindow)
    : state_(state),
      mainWindow_(mainWindow),
      partnershipSheet_(new ScoreSheet(state, true, &mainWindow)),
      individualSheet_(new ScoreSheet(state, false, &mainWindow)) {}

ScoreSheet& ScoreWindows::Sheet(bool partners) const {
    return partners ? *partnershipSheet_ : *individualSheet_;
}

void ScoreWindows::HistoryChanged(bool partners) {
    Sheet(partners).ShowHistory();
}

void ScoreWindows::SetSheetTotals(bool partners) {
    Sheet(partners).ShowTotals();
}

void ScoreWindows::ShowGameResult(GameResult result) {
    // Anything but IndividualOver goes to the partnership sheet, GoesOn included, which that sheet
    // ignores.
    Sheet(result != GameResult::IndividualOver).ShowResult(result);
}

void ScoreWindows::BringScoreSheetToFront(bool partners) {
    Sheet(partners).BringToFront();
}

void ScoreWindows::ShowScoreSheet(bool partners) {
    Sheet(partners).BringToFront();
}

void ScoreWindows::ShowHandReport(bool partners) {
    // The QPointer turns null once the report is deleted, so a report that is already gone is not
    // closed again.
    if (report_ != nullptr) report_->close();
    report_ = new HandReport(state_, partners, &mainWindow_);
    report_->Open();
}

void ScoreWindows::ShowGameSettings() {
    if (settings_ != nullptr) settings_->close();
    // Reads the rules from the current state at each opening.
    settings_ = new GameSettingsWindow(state_.Rules, &mainWindow_);
    settings_->Open();
}

void ScoreWindows::NamesChanged() {
    partnershipSheet_->ShowNames();
    individualSheet_->ShowNames();
}

void ScoreWindows::NewGame() {
    partnershipSheet_->Clear();
    individualSheet_->Clear();
}

}  // namespace trumbello
