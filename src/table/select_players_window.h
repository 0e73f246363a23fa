#pragma once

#include <QDialog>

#include <string>
#include <string_view>
#include <vector>

#include "engine/select_players.h"

class QListWidget;
class QPushButton;

namespace trumbello {

// The "Select Players" window of a game start with people at the table. The
// candidates (sorted) move to and from the "Blue Team" list, which always
// starts with the host, and the "Red Team" list by four arrows:
//   0: the selected candidate to Blue, while Blue holds at most one name;
//   1: the selected Blue name back, unless it is the host or Blue holds one;
//   2: the selected candidate to Red, while Red holds at most one name;
//   3: the selected Red name back.
// It opens with `proposal` on the teams and the other candidates to choose
// from. Only "OK" closes it; Escape and the window's close do nothing.
class SelectPlayersWindow : public QDialog {
    Q_OBJECT

  public:
    SelectPlayersWindow(const std::vector<std::string>& candidates, std::string_view hostName,
                        const SelectPlayersChoice& proposal, QWidget* mainWindow);

    // Shows the window modally, 1100 twips below and 2100 right of the main
    // window's top left corner, proposing the candidates in their order for
    // the free seats, and gives the choice "OK" confirmed.
    static SelectPlayersChoice Choose(const std::vector<std::string>& candidates,
                                      std::string_view hostName, QWidget* mainWindow);

    // The choice the two team lists show now.
    SelectPlayersChoice Choice() const;

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLists(std::vector<std::string> candidates, std::string_view hostName,
                    const SelectPlayersChoice& proposal);
    void BuildArrows();
    void MoveSelected(QListWidget* from, QListWidget* to);
    void Arrow(int n);

    QListWidget* candidates_;
    QListWidget* blue_;
    QListWidget* red_;
    QPushButton* ok_;
};

}  // namespace trumbello
