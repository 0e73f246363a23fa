#pragma once

#include <QDialog>

class QGridLayout;

namespace trumbello {

struct GameState;

// The report of the hand just scored: bids, tricks caught and points, for the
// two teams with partners or the four seats without. It opens 1300 twips below
// and 1800 twips right of the main window's top left corner, and closes on
// "OK" or as soon as it loses the focus; each report is used once.
class HandReport : public QDialog {
    Q_OBJECT
  public:
    HandReport(const GameState& state, bool partners, QWidget* mainWindow);

    // Shows the report at its place, in front and active.
    void Open();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void AddTeamBlock(int team, int row);
    void AddSeatBlock(int row);
    void AddHeadings(int row);
    void AddSeatRow(int seat, int row);
    void AddLine(const QString& caption, int value, const QString& name, int row);

    const GameState& state_;
    bool partners_;
    QGridLayout* grid_;
};

}  // namespace trumbello
