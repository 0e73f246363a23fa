#pragma once

#include <QDialog>

class QPushButton;

namespace trumbello {

struct HouseRules;

// The " Game Settings" window: every house rule of the table, the flags as
// check boxes, then the overtrick value and the target score. It only shows them: a click on a box
// changes nothing and gives the focus back to "OK". "OK" closes the window, and so does any loss of
// activation; each window is used once.
class GameSettingsWindow : public QDialog {
    Q_OBJECT
  public:
    GameSettingsWindow(const HouseRules& rules, QWidget* mainWindow);

    // Shows the window at its place over the main window, in front and active.
    void Open();

  protected:
    bool event(QEvent* event) override;

  private:
    void AddBoxes(const HouseRules& rules);
    QPoint Place() const;

    QPushButton* ok_;
};

}  // namespace trumbello
