/*
 * Lets the host act on one who-list entry through a dialog of buttons, and lift the kicks that
 * hold. Open stores the entry, refreshes the buttons and the kick list from the table and shows
 * the window; Press then hands the button's control and the entry to ApplyHostControl. Closing
 * only hides the dialog, so it can be opened again and its members stay usable after close.
 */
#include "table/host_options_window.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/table.h"
#include "net/held_kicks.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

// 6050 twips right of and 2200 below the table window's top left corner.
constexpr int kOffsetLeft = 6050;
constexpr int kOffsetTop = 2200;

// The captions are kept untranslated for the constructor's tr to look up, so their context must
// stay the full name of the class.
struct ButtonText {
    HostControl control;
    const char* caption;
};

// Top to bottom as the window shows them.
constexpr std::array<ButtonText, 10> kColumn = {{
    {HostControl::Cancel, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Cancel")},
    {HostControl::Info, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Info")},
    {HostControl::Kick, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Kick")},
    {HostControl::Mute, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Mute")},
    {HostControl::Ping, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Ping")},
    {HostControl::Resynch, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Resynch")},
    {HostControl::SeatNorth, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Seat North")},
    {HostControl::SeatEast, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Seat East")},
    {HostControl::SeatWest, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "Seat West")},
    {HostControl::WakeUp, QT_TRANSLATE_NOOP("trumbello::HostOptionsWindow", "\"Wake Up!\"")},
}};

}  // namespace

HostOptionsWindow::HostOptionsWindow(Table& table, QWidget* parent)
    : QDialog(parent), table_(table) {
    setWindowTitle(tr(" Host Options"));
    auto* column = new QVBoxLayout(this);
    for (const ButtonText& text : kColumn) {
        auto* button = new QPushButton(tr(text.caption), this);
        // Named and stored by the control's value, not by its place in the column. Open casts the
        // index back to a HostControl, so the ten values have to be 0 to 9.
        button->setObjectName(QStringLiteral("Command1_%1").arg(static_cast<int>(text.control)));
        buttons_[static_cast<std::size_t>(text.control)] = button;
        column->addWidget(button);
        const HostControl control = text.control;
        connect(button, &QPushButton::clicked, this, [this, control] { Press(control); });
    }
    Button(HostControl::Cancel)->setDefault(true);
    invitation_ = new QPushButton(tr("Copy Invitation"), this);
    invitation_->setObjectName(QStringLiteral("copyInvitation"));
    column->addWidget(invitation_);
    connect(invitation_, &QPushButton::clicked, this, [this] {
        // Closed first, so that the window is gone when the signal's receivers run.
        close();
        emit invitationRequested();
    });
    AddHeldKicks(*column);
}

// Below the buttons: the held kicks and "Lift".
void HostOptionsWindow::AddHeldKicks(QVBoxLayout& column) {
    heldCaption_ = new QLabel(tr("Kicked, refused until lifted:"), this);
    heldKicks_ = new QListWidget(this);
    heldKicks_->setObjectName(QStringLiteral("HeldKicks"));
    lift_ = new QPushButton(tr("Lift"), this);
    lift_->setObjectName(QStringLiteral("LiftKick"));
    column.addWidget(heldCaption_);
    column.addWidget(heldKicks_);
    column.addWidget(lift_);
    connect(heldKicks_, &QListWidget::currentRowChanged, this,
            [this](int row) { lift_->setEnabled(row >= 0); });
    connect(lift_, &QPushButton::clicked, this, &HostOptionsWindow::Lift);
}

// The kicks that hold, each as "name (address)"; the part is hidden while
// there are none.
void HostOptionsWindow::ShowHeldKicks() {
    // The rows follow the order of HeldKicks, as Lift passes the row number on as the index of the
    // kick; sorting or filtering the list here would make it lift the wrong one.
    heldKicks_->clear();
    for (const HeldKick& kick : table_.State.Host.HeldKicks) {
        heldKicks_->addItem(QString::fromStdString(kick.Name + " (" + kick.PeerAddress + ")"));
    }
    const bool any = heldKicks_->count() > 0;
    heldCaption_->setVisible(any);
    heldKicks_->setVisible(any);
    lift_->setVisible(any);
    lift_->setEnabled(false);
    adjustSize();
}

void HostOptionsWindow::Lift() {
    const int row = heldKicks_->currentRow();
    if (row >= 0) LiftKick(table_, static_cast<std::size_t>(row));
    // The row is not taken out here, as Open fills the list anew.
    close();
}

void HostOptionsWindow::Open(const QString& entry) {
    entry_ = entry;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setEnabled(
            HostControlEnabled(table_.State, static_cast<HostControl>(index)));
    }
    ShowHeldKicks();
    if (const QWidget* owner = parentWidget(); owner != nullptr) {
        move(owner->pos() + TwipsPoint(kOffsetLeft, kOffsetTop));
    }
    show();
    raise();
    activateWindow();
    Button(HostControl::Cancel)->setFocus();
}

bool HostOptionsWindow::event(QEvent* event) {
    // WindowDeactivate arrives when the window stops being the active one; the event still goes on
    // to QDialog.
    if (event->type() == QEvent::WindowDeactivate) close();
    return QDialog::event(event);
}

void HostOptionsWindow::Press(HostControl control) {
    // The result tells whether the window is to close. The signal is emitted in either case, after
    // the close, so a receiver must not take it as a sign that the window has closed.
    const bool closes = ApplyHostControl(table_, control, entry_.toStdString());
    if (closes) close();
    emit acted(control);
}

}  // namespace trumbello
