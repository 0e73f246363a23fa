/*
 * Builds a dialog of caption and value rows and fills it from the statistics in the settings
 * store. AddRow gives each value label an object name, and Show reaches the labels again through
 * SetValue by that same name, so the rows must exist before the first Show. A confirmed reset
 * overwrites the stored figures and then shows empty ones. The constructor does all the filling;
 * Open only places the window and brings it to the front.
 */
#include "table/statistics_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "stats/statistics_store.h"
#include "stats/unfinished_game.h"
#include "ui/fixed_window.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

constexpr int kOffsetLeft = 1800;
constexpr int kOffsetTop = 1300;

// "7 of 12 (58%)"; "0" when there were none.
QString OfTotal(int part, int total) {
    // Also keeps the division below from dividing by zero.
    if (total == 0) return QStringLiteral("0");
    // Adding half the total rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67, where
    // plain division would give 66. The long long factor keeps the product from overflowing an
    // int.
    const int percent = static_cast<int>((100LL * part + total / 2) / total);
    return QStringLiteral("%1 of %2 (%3%)").arg(part).arg(total).arg(percent);
}

// An empty optional means no score yet, which keeps it apart from a real score of 0.
QString Score(std::optional<int> score) {
    return score ? QString::number(*score) : QStringLiteral("none yet");
}

}  // namespace

StatisticsWindow::StatisticsWindow(SettingsStore& settings, QWidget* mainWindow)
    : QDialog(mainWindow, FixedToolWindow()), settings_(settings), grid_(new QGridLayout) {
    // Closing deletes the window, so it must be created with new, and no pointer to it may be used
    // after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(" Statistics"));
    grid_->setHorizontalSpacing(Px(240));
    AddRow(tr("Games with partners:"), QStringLiteral("GamesWithPartners"));
    AddRow(tr("Won with partners:"), QStringLiteral("WinsWithPartners"));
    AddRow(tr("Games without partners:"), QStringLiteral("GamesAlone"));
    AddRow(tr("Won without partners:"), QStringLiteral("WinsAlone"));
    AddRow(tr("Best final score:"), QStringLiteral("BestScore"));
    AddRow(tr("Worst final score:"), QStringLiteral("WorstScore"));
    AddRow(tr("Nils made:"), QStringLiteral("NilsMade"));
    AddRow(tr("Blind nils made:"), QStringLiteral("BlindNilsMade"));
    AddRow(tr("Bags taken:"), QStringLiteral("BagsTaken"));
    AddRow(tr("Games with undo (not above):"), QStringLiteral("GamesWithUndo"));

    auto* reset = new QPushButton(tr("&Reset"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    reset->setObjectName(QStringLiteral("resetButton"));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(reset, &QPushButton::clicked, this, &StatisticsWindow::AskToReset);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(reset);
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    // The dialog keeps to its size hint, so it follows the width of the values and the user cannot
    // resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(grid_);
    column->addLayout(buttons);
    Show(ReadStatistics(settings_));
}

void StatisticsWindow::AddRow(const QString& caption, const QString& name) {
    const int row = grid_->rowCount();
    auto* captionLabel = new QLabel(caption, this);
    QFont bold = captionLabel->font();
    bold.setBold(true);
    captionLabel->setFont(bold);
    auto* value = new QLabel(this);
    value->setObjectName(name);
    grid_->addWidget(captionLabel, row, 0);
    grid_->addWidget(value, row, 1, Qt::AlignRight);
}

void StatisticsWindow::Show(const PlayerStatistics& s) {
    SetValue(QStringLiteral("GamesWithPartners"), QString::number(s.GamesWithPartners));
    SetValue(QStringLiteral("WinsWithPartners"), OfTotal(s.WinsWithPartners, s.GamesWithPartners));
    SetValue(QStringLiteral("GamesAlone"), QString::number(s.GamesAlone));
    SetValue(QStringLiteral("WinsAlone"), OfTotal(s.WinsAlone, s.GamesAlone));
    SetValue(QStringLiteral("BestScore"), Score(s.BestScore));
    SetValue(QStringLiteral("WorstScore"), Score(s.WorstScore));
    SetValue(QStringLiteral("NilsMade"), OfTotal(s.NilsMade, s.NilBids));
    SetValue(QStringLiteral("BlindNilsMade"), OfTotal(s.BlindNilsMade, s.BlindNilBids));
    SetValue(QStringLiteral("BagsTaken"), QString::number(s.BagsTaken));
    SetValue(QStringLiteral("GamesWithUndo"), QString::number(s.GamesWithUndo));
}

void StatisticsWindow::SetValue(const QString& name, const QString& value) {
    // The name must be one that AddRow was given; findChild returns null for an unknown one.
    findChild<QLabel*>(name)->setText(value);
}

void StatisticsWindow::AskToReset() {
    const auto answer = QMessageBox::question(
        this, tr(" Statistics"),
        tr("Forget every game counted so far and start the statistics anew?"));
    // Dismissing the question counts as a refusal, as only an explicit Yes goes on.
    if (answer != QMessageBox::Yes) return;
    WriteStatistics(settings_, PlayerStatistics{});
    // The record of an unfinished game is kept apart from the statistics, so it has to be dropped
    // separately.
    ForgetUnfinishedGame(settings_);
    Show(PlayerStatistics{});
}

void StatisticsWindow::Open() {
    const QWidget* main = parentWidget();
    // Both positions are in screen coordinates, so the offset can simply be added. Without a
    // parent the placement is left to the window system.
    if (main != nullptr) move(main->pos() + TwipsPoint(kOffsetLeft, kOffsetTop));
    show();
    raise();
    activateWindow();
}

}  // namespace trumbello
