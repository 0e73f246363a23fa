/*
 * Lays out the result of a hand as a grid of labels on a white panel with a grey frame. The
 * constructor builds either two team blocks or one block of four seats, and passes each block its
 * first row; both kinds are put together from the same headings, seat rows and caption lines. The
 * figures are copied into the labels during construction, so later changes to the game state do
 * not show. Closing deletes the report.
 */
#include "table/hand_report.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "engine/game_state.h"
#include "table/table_colours.h"
#include "ui/fixed_window.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

constexpr int kFrameWidth = 8;
// Twice the frame width, so 8 of the 16 pixels lie under the frame and 8 stay free between it and
// the labels.
constexpr int kMargin = 2 * kFrameWidth;
// This offset, the next one and the block gap are in twips and go through TwipsPoint or Px; the
// frame and margin above are pixels.
constexpr int kOffsetLeft = 1800;
constexpr int kOffsetTop = 1300;
constexpr int kTeamBlockRows = 5;  // four rows and a gap
constexpr int kBlockGap = 180;

// Grid columns: seat name, bid, tricks caught, line caption, line value.
enum Column { kName, kBid, kCaught, kCaption, kValue };

// Black is set outright instead of taking the theme's text colour, because paintEvent fills the
// background with white, on which a light text would not be seen.
QLabel* Text(const QString& text, QWidget* parent, const QColor& colour = Qt::black) {
    auto* label = new QLabel(text, parent);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

std::size_t Index(int seat) {
    return static_cast<std::size_t>(seat);
}

}  // namespace

HandReport::HandReport(const GameState& state, bool partners, QWidget* mainWindow)
    : QDialog(mainWindow, FramelessToolWindow()),
      state_(state),
      partners_(partners),
      grid_(new QGridLayout(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    grid_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid_->setSizeConstraint(QLayout::SetFixedSize);
    grid_->setHorizontalSpacing(Px(240));
    // Without partners the headings take row 0 and the seats rows 1 to 4, so the button goes in
    // row 5.
    int okRow = 5;
    if (partners_) {
        AddTeamBlock(0, 0);
        // Row 4, the last of the first block, holds no label; its minimum height makes the gap
        // between the teams.
        grid_->setRowMinimumHeight(kTeamBlockRows - 1, Px(kBlockGap));
        AddTeamBlock(1, kTeamBlockRows);
        // The blocks take rows 0 to 4 and 5 to 9, which puts the button in row 10.
        okRow = 2 * kTeamBlockRows;
    } else {
        AddSeatBlock(0);
    }
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // Spans all five columns, so the button is centred under the whole grid.
    grid_->addWidget(ok, okRow, kName, 1, kValue + 1, Qt::AlignHCenter);
    if (mainWindow != nullptr) move(mainWindow->pos() + TwipsPoint(kOffsetLeft, kOffsetTop));
}

void HandReport::Open() {
    show();
    raise();
    activateWindow();
}

void HandReport::AddHeadings(int row) {
    QLabel* bid = Text(tr("Bid"), this);
    QLabel* caught = Text(tr("Caught"), this);
    for (QLabel* heading : {bid, caught}) heading->setFont(Bold(font()));
    grid_->addWidget(bid, row, kBid, Qt::AlignHCenter);
    grid_->addWidget(caught, row, kCaught, Qt::AlignHCenter);
}

void HandReport::AddSeatRow(int seat, int row) {
    const SeatTally& tally = state_.Tally[Index(seat)];
    QLabel* name = Text(QString::fromStdString(state_.Seats[Index(seat)].Name), this,
                        SeatColour(seat, partners_));
    name->setFont(Bold(font()));
    QLabel* bid = Text(QString::fromStdString(tally.Bid), this);
    QLabel* caught = Text(QString::number(tally.Caught), this);
    // The object names end in the seat number, such as "Bid3", so a label can be found by seat and
    // not by its place in the grid.
    name->setObjectName(QStringLiteral("Name%1").arg(seat));
    bid->setObjectName(QStringLiteral("Bid%1").arg(seat));
    caught->setObjectName(QStringLiteral("Caught%1").arg(seat));
    grid_->addWidget(name, row, kName);
    grid_->addWidget(bid, row, kBid, Qt::AlignHCenter);
    grid_->addWidget(caught, row, kCaught, Qt::AlignHCenter);
}

void HandReport::AddLine(const QString& caption, int value, const QString& name, int row) {
    QLabel* captionLabel = Text(caption, this);
    captionLabel->setFont(Bold(font()));
    QLabel* valueLabel = Text(QString::number(value), this);
    valueLabel->setObjectName(name);
    grid_->addWidget(captionLabel, row, kCaption);
    grid_->addWidget(valueLabel, row, kValue, Qt::AlignRight);
}

// Team 0 is Blue (seats 1 and 2), team 1 Red (seats 3 and 4); a team's
// penalty and points are held for its lower seat.
void HandReport::AddTeamBlock(int team, int row) {
    // Team 0 gives seat 1 and team 1 gives seat 3; the partner is the next seat up.
    const int seat = 2 * team + 1;
    const QString colour = team == 0 ? QStringLiteral("Blue") : QStringLiteral("Red");
    const int bonus = state_.Tally[Index(seat)].BagPenalty;
    const int points = state_.HandPoints[Index(seat)];
    AddHeadings(row);
    AddSeatRow(seat, row + 1);
    AddSeatRow(seat + 1, row + 2);
    // The right-hand lines share the rows of the left side: bonus beside the headings, score
    // beside the first seat, the rule beside the second, and the total in a row of its own.
    AddLine(tr("Bonus:"), bonus, colour + QStringLiteral("Bonus"), row);
    AddLine(tr("Score:"), points, colour + QStringLiteral("Score"), row + 1);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    grid_->addWidget(rule, row + 2, kCaption, 1, 2);
    // The bonus is added, so a penalty has to be held as a negative number to lower the total:
    // -100 and 63 give -37.
    AddLine(tr("TOTAL:"), bonus + points, colour + QStringLiteral("Total"), row + 3);
}

// A seat's row is the heading row plus its number, so seat 3 of a block at row 0 is in row 3.
// There is no bonus or total line here.
void HandReport::AddSeatBlock(int row) {
    AddHeadings(row);
    for (int seat = 1; seat <= 4; ++seat) {
        AddSeatRow(seat, row + seat);
        AddLine(tr("Score:"), state_.HandPoints[Index(seat)], QStringLiteral("Score%1").arg(seat),
                row + seat);
    }
}

bool HandReport::event(QEvent* event) {
    // Closing only schedules the deletion, so the event can still go on to the base class.
    if (event->type() == QEvent::WindowDeactivate) close();
    return QDialog::event(event);
}

void HandReport::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A pen draws centred on its line, so the rectangle is moved in by half the width, 4 pixels,
    // to keep the whole 8 pixel frame inside the window.
    const int inset = kFrameWidth / 2;
    painter.setPen(QPen(Qt::gray, kFrameWidth));
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}

}  // namespace trumbello
