#pragma once

#include <QDialog>

class QLabel;
class QGridLayout;

namespace trumbello {

class SettingsStore;
struct PlayerStatistics;

// The " Statistics" window: the games the player has finished with and
// without partners and how many were won, the best and worst final scores,
// the nils and blind nils made of those bid, and the bags taken, as stored in
// the settings. "Reset" forgets them all once the player has confirmed it;
// "OK" closes the window. Each window is used once.
class StatisticsWindow : public QDialog {
    Q_OBJECT
  public:
    StatisticsWindow(SettingsStore& settings, QWidget* mainWindow);

    // Shows the window over the main window, in front and active.
    void Open();

  private:
    void AddRow(const QString& caption, const QString& name);
    void Show(const PlayerStatistics& statistics);
    void SetValue(const QString& name, const QString& value);
    void AskToReset();

    SettingsStore& settings_;
    QGridLayout* grid_;
};

}  // namespace trumbello
