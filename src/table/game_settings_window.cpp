/*
 * Turns a set of house rules into a dialog of check boxes, two lines of numbers and an "OK"
 * button. RuleBoxes pairs each flag with its caption, and AddBoxes makes a check box of each pair.
 * The rules are read while the window is built, so later changes do not show in it. Open then
 * sizes, creates, places and shows the window, in that order, because the placing needs the final
 * size. Closing deletes the object, so a pointer to it must not be used afterwards.
 */
#include "table/game_settings_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <array>

#include "engine/house_rules.h"
#include "ui/fixed_window.h"

namespace trumbello {
namespace {

struct RuleBox {
    QString caption;
    bool ticked;
};

// Adds the detail only when the rule is on: "Passing Cards" with detail 2 becomes "Passing Cards
// (2)", and stays "Passing Cards" when off.
QString Rule(const QString& text, bool on, const QString& detail) {
    return on ? text + QStringLiteral(" (") + detail + QLatin1Char(')') : text;
}

// The order here is the order on the screen. A flag counts as on only when it is exactly 1. The
// array size must match the list: a missing entry would still give a box, unticked and without a
// caption.
std::array<RuleBox, 15> RuleBoxes(const HouseRules& r) {
    const bool bags = r.SandbaggingOn == 1;
    const bool teamBid = r.MinimumTeamBidOn == 1;
    const bool passing = r.PassingOn == 1;
    return {{
        {GameSettingsWindow::tr("Allow Blind Nil"), r.AllowBlindNil == 1},
        {GameSettingsWindow::tr("Allow Blind 5"), r.AllowBlind5 == 1},
        {GameSettingsWindow::tr("Allow Blind 6"), r.AllowBlind6 == 1},
        {GameSettingsWindow::tr("Allow 1 Bids"), r.AllowOneBids == 1},
        {GameSettingsWindow::tr("Allow Blind Moon"), r.AllowBlindMoon == 1},
        {GameSettingsWindow::tr("Allow Shoot Moon"), r.AllowShootMoon == 1},
        {GameSettingsWindow::tr("Allow 10 for 200"), r.AllowTenFor200 == 1},
        {GameSettingsWindow::tr("Allow Bids of Zero"), r.AllowZeroBids == 1},
        {GameSettingsWindow::tr("Use Jokers"), r.UseJokers == 1},
        {GameSettingsWindow::tr("High Bidder Leads"), r.HighBidderLeads == 1},
        {GameSettingsWindow::tr("Play with Partners"), r.PlayWithPartners == 1},
        {Rule(GameSettingsWindow::tr("Sandbag Penalty On"), bags,
              GameSettingsWindow::tr("%1 bags cost %2").arg(r.BagLimit).arg(r.BagPenaltyPoints)),
         bags},
        {GameSettingsWindow::tr("Count Bags Won by NIL"), r.CountBagsWonByNil == 1},
        {Rule(GameSettingsWindow::tr("Minimum Team Bid"), teamBid,
              QString::number(r.MinimumTeamBid)),
         teamBid},
        {Rule(GameSettingsWindow::tr("Passing Cards"), passing, QString::number(r.PassCount)),
         passing},
    }};
}

}  // namespace

GameSettingsWindow::GameSettingsWindow(const HouseRules& rules, QWidget* mainWindow)
    : QDialog(mainWindow, FixedToolWindow()), ok_(new QPushButton(tr("OK"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(" Game Settings"));
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // AddBoxes puts its boxes into layout(), so the column has to exist by now; calling it here
    // sets the boxes above the number lines.
    AddBoxes(rules);
    auto* overtricks = new QLabel(tr("Overtrick value: %1").arg(rules.OvertrickValue), this);
    overtricks->setObjectName(QStringLiteral("OvertrickValue"));
    column->addWidget(overtricks, 0, Qt::AlignHCenter);
    auto* target = new QLabel(tr("Playing to %1 Points").arg(rules.TargetScore), this);
    target->setObjectName(QStringLiteral("PlayingTo"));
    column->addWidget(target, 0, Qt::AlignHCenter);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
}

// The boxes take no focus, so "OK" keeps it; a click puts a box back as the
// rule stands.
void GameSettingsWindow::AddBoxes(const HouseRules& rules) {
    for (const RuleBox& rule : RuleBoxes(rules)) {
        auto* box = new QCheckBox(rule.caption, this);
        box->setChecked(rule.ticked);
        box->setFocusPolicy(Qt::NoFocus);
        // The tick is copied into the slot because the RuleBox is gone after the loop. Qt has
        // already toggled the box when clicked arrives, so it is set back; setChecked does not
        // emit clicked, so the slot does not call itself.
        connect(box, &QCheckBox::clicked, this, [this, box, ticked = rule.ticked] {
            box->setChecked(ticked);
            ok_->setFocus();
        });
        layout()->addWidget(box);
    }
}

void GameSettingsWindow::Open() {
    adjustSize();
    create();  // where the platform knows it, the frame counts in the centring
    move(Place());
    show();
    raise();
    activateWindow();
    ok_->setFocus();
}

// Centred over a main window in its normal state, with the same top; at the
// screen's top left corner when the main window is minimised or maximised.
QPoint GameSettingsWindow::Place() const {
    const QWidget* main = parentWidget();
    // Without a main window the place is the point 0, 0.
    if (main == nullptr) return {};
    if (main->isMinimized() || main->isMaximized()) return main->screen()->geometry().topLeft();
    // A main window at x 100 and 1000 wide, with this one 300 wide, gives 100 + 700 / 2 = 450.
    const int left = main->x() + (main->frameGeometry().width() - frameGeometry().width()) / 2;
    return {left, main->y()};
}

bool GameSettingsWindow::event(QEvent* event) {
    // The deletion on closing is deferred to the event loop, so the object still exists for the
    // base class call below.
    if (event->type() == QEvent::WindowDeactivate) close();
    return QDialog::event(event);
}

}  // namespace trumbello
