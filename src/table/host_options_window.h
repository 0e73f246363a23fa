#pragma once

#include <QDialog>
#include <QString>

#include <array>

#include "net/host_controls.h"

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace trumbello {

struct Table;

// The host's " Host Options" window: a column of buttons acting on the person
// selected in the who list, and below them "Copy Invitation" for the table
// (as the hosting menu's item). It is not modal, opens beside the table window's
// top left corner, closes after a button acted (a Resynch that finds no
// player leaves it open) and as soon as it loses the focus. While kicks hold,
// it also lists the kicked people with their addresses, and "Lift" lifts the
// kick of the one selected.
class HostOptionsWindow : public QDialog {
    Q_OBJECT

  public:
    HostOptionsWindow(Table& table, QWidget* parent);

    // Opens the window for the who-list entry `entry`; during a game the seat
    // buttons of seats a person holds are disabled.
    void Open(const QString& entry);
    QPushButton* Button(HostControl control) const {
        return buttons_[static_cast<std::size_t>(control)];
    }
    QPushButton* CopyInvitation() const { return invitation_; }
    QListWidget* HeldKicks() const { return heldKicks_; }
    QPushButton* LiftButton() const { return lift_; }

  signals:
    // A button acted on the table: the game may have work, and the chat entry
    // is emptied after a kick or a mute.
    void acted(HostControl control);
    // "Copy Invitation" was pressed; the window has closed.
    void invitationRequested();

  protected:
    bool event(QEvent* event) override;

  private:
    void Press(HostControl control);
    void AddHeldKicks(QVBoxLayout& column);
    void ShowHeldKicks();
    void Lift();

    Table& table_;
    QString entry_;
    std::array<QPushButton*, 10> buttons_{};
    QPushButton* invitation_ = nullptr;
    QLabel* heldCaption_ = nullptr;
    QListWidget* heldKicks_ = nullptr;
    QPushButton* lift_ = nullptr;
};

}  // namespace trumbello
