/*
 * Shows the score sheet of a game, laid out for two teams or for four single players. The
 * constructor builds the controls from one of two fixed layouts, and the Show methods later fill
 * them from the game state. Team numbers count from 0 and index the labels, while the state is
 * indexed by seat; TeamSeat leads from one to the other. The sheet is hidden rather than destroyed
 * by "OK", and Clear empties it for another game.
 */
#include "table/score_sheet.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <array>

#include "engine/game_end.h"
#include "engine/game_state.h"
#include "table/history_view.h"
#include "table/score_graph.h"
#include "table/table_colours.h"
#include "table/table_shape.h"
#include "ui/fixed_window.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// Turns a box in twips into the widget geometry.
QRect Place(Box box) {
    return TwipsRect(box.left, box.top, box.width, box.height);
}

// The places of a sheet's controls, in twips. Only the first `teams` entries of
// `teamBoxes` and `totals` are used; `states` only with partners.
struct SheetLayout {
    int width;
    int height;
    int teams;
    std::array<Box, 4> teamBoxes;
    std::array<Box, 4> totals;
    std::array<Box, 2> states;
    Box history;
    Box graph;
    Box totalScore;
    Box gameOver;
    Box ok;
    Box review;
};

// The columns fit each other: the "Total Score" title starts at 2280, where the first total ends
// (120 + 2160), and ends at 4920, where the second begins. The graph ends at 11400, which leaves a
// margin of 120. A change to one box therefore usually means changing its neighbours.
constexpr SheetLayout kPartnership{
    .width = 11520,
    .height = 6060,
    .teams = 2,
    .teamBoxes = {{{120, 120, 2160, 1080}, {4920, 120, 2160, 1080}}},
    .totals = {{{120, 4800, 2160, 300}, {4920, 4800, 2160, 300}}},
    .states = {{{120, 5100, 2160, 300}, {4920, 5100, 2160, 300}}},
    .history = {120, 1320, 6960, 3360},
    .graph = {7200, 1320, 4200, 3360},
    .totalScore = {2280, 4800, 2640, 300},
    .gameOver = {2280, 240, 2640, 600},
    .ok = {3000, 5520, 1200, 375},
    .review = {4320, 5520, 1200, 375},
};

// Four columns of 2040 with gaps of 120 end at 8640 (6600 + 2040), and so does the history below
// them. The graph begins 120 further on and ends 120 before the sheet's edge at 13080. The states
// stay empty, as BuildResult leaves before reading them in this layout.
constexpr SheetLayout kIndividual{
    .width = 13080,
    .height = 5820,
    .teams = 4,
    .teamBoxes = {{{120, 120, 2040, 600},
                   {2280, 120, 2040, 600},
                   {4440, 120, 2040, 600},
                   {6600, 120, 2040, 600}}},
    .totals = {{{120, 4860, 2040, 300},
                {2280, 4860, 2040, 300},
                {4440, 4860, 2040, 300},
                {6600, 4860, 2040, 300}}},
    .states = {},
    .history = {120, 840, 8520, 3600},
    .graph = {8760, 840, 4200, 3600},
    .totalScore = {120, 4560, 8520, 270},
    .gameOver = {120, 5280, 3000, 420},
    .ok = {3780, 5280, 1200, 375},
    .review = {5100, 5280, 1200, 375},
};

const SheetLayout& LayoutFor(bool partners) {
    return partners ? kPartnership : kIndividual;
}

// Not marked for translation, because the object names are made from these words and must not
// change with the language.
constexpr std::array<const char*, 4> kTeamNames{"Blue", "Red", "Purple", "Green"};

QString TeamObjectName(int team, const char* what) {
    return QString::fromLatin1(kTeamNames[static_cast<std::size_t>(team)]) +
           QString::fromLatin1(what);
}

QFont Font(qreal points, bool bold, bool italic = false) {
    QFont font(QStringLiteral("Sans"));
    // The size is set as a fraction, since 9.75 points are asked for and a whole number would lose
    // the rest.
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* Label(const QString& text, const QFont& font, Box box, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(Place(box));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // The clear background lets the sheet's colour, or the team's shape behind the label, show
    // through.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

QString FromState(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

ScoreSheet::ScoreSheet(const GameState& state, bool partners, QWidget* parent)
    : QDialog(parent, FixedToolWindow()),
      state_(state),
      partners_(partners),
      history_(new HistoryView(this)),
      graph_(new ScoreGraph(this)) {
    // The choice of layout is fixed here for the life of the sheet; every later step asks for it
    // with the same flag.
    const SheetLayout& layout = LayoutFor(partners_);
    setWindowTitle(tr(" Game Scores"));
    setFixedSize(TwipsSize(layout.width, layout.height));
    // Without this the window colour set in the palette below might not be painted.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBlue);
    setPalette(colours);

    BuildTeams();
    history_->setGeometry(Place(layout.history));
    graph_->setGeometry(Place(layout.graph));
    StartGraph();
    BuildTotals();
    BuildResult();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(Place(layout.ok));
    ok->setDefault(true);
    // Hiding keeps the names, totals and graph, so the sheet can be shown again as it was.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    auto* review = new QPushButton(tr("&Review"), this);
    review->setObjectName("scoreSheetReview");
    review->setGeometry(Place(layout.review));
    connect(review, &QPushButton::clicked, this, &ScoreSheet::reviewRequested);
    move(QGuiApplication::primaryScreen()->geometry().topLeft());
}

void ScoreSheet::BuildTeams() {
    const SheetLayout& layout = LayoutFor(partners_);
    for (int team = 0; team < layout.teams; ++team) {
        const Box box = layout.teamBoxes[static_cast<std::size_t>(team)];
        // The shape is created before its label, and later children lie on top, so the text is not
        // covered.
        auto* shape = new TableShape(TableShape::Kind::RoundedRectangle, this);
        shape->setGeometry(Place(box));
        shape->SetFill(SeatColour(TeamSeat(team), partners_));
        shape->SetBorder(Qt::white, 2);
        // This text stands in only until ShowNames puts the players' names there.
        QLabel* label = Label(TeamObjectName(team, " Team"), Font(9.75, true), box, this);
        label->setObjectName(TeamObjectName(team, "Team"));
        teams_.push_back(label);
    }
}

void ScoreSheet::BuildTotals() {
    const SheetLayout& layout = LayoutFor(partners_);
    Label(tr("Total Score"), Font(12, true), layout.totalScore, this);
    for (int team = 0; team < layout.teams; ++team) {
        QLabel* total =
            Label(QString(), Font(12, true), layout.totals[static_cast<std::size_t>(team)], this);
        total->setObjectName(TeamObjectName(team, "Total"));
        // Added in team order, so a label's index is its team number; ShowTotals relies on that.
        totals_.push_back(total);
    }
}

void ScoreSheet::BuildResult() {
    const SheetLayout& layout = LayoutFor(partners_);
    const QString text = partners_ ? tr("Game Over") : tr("  Game Over");
    gameOver_ = Label(text, Font(16, true, true), layout.gameOver, this);
    gameOver_->setObjectName(QStringLiteral("GameOver"));
    // A new style sheet replaces the one from Label as a whole, so the clear background has to be
    // given again.
    gameOver_->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    gameOver_->hide();
    // Single players have no state labels: the list stays empty, and loops over it do nothing.
    if (!partners_) return;
    for (int team = 0; team < 2; ++team) {
        QLabel* label =
            Label(QString(), Font(12, true), layout.states[static_cast<std::size_t>(team)], this);
        label->setObjectName(TeamObjectName(team, "State"));
        label->hide();
        states_.push_back(label);
    }
}

int ScoreSheet::TeamSeat(int team) const {
    // With partners, seats 1 and 2 form team 0 and seats 3 and 4 form team 1, so the teams start
    // at seats 1 and 3. Without partners teams 0 to 3 are simply seats 1 to 4.
    return partners_ ? 2 * team + 1 : team + 1;
}

QString ScoreSheet::TeamLabel(int team) const {
    const int seat = TeamSeat(team);
    const QString first = FromState(state_.Seats[static_cast<std::size_t>(seat)].Name);
    if (!partners_) return first;
    // A partner sits in the next seat number: team 1 is made of seats 3 and 4.
    const QString second = FromState(state_.Seats[static_cast<std::size_t>(seat + 1)].Name);
    //: A team of two on the score sheet, one name a line.
    return tr("%1\n and \n%2").arg(first, second);
}

void ScoreSheet::ShowNames() {
    for (int team = 0; team < static_cast<int>(teams_.size()); ++team) {
        teams_[static_cast<std::size_t>(team)]->setText(TeamLabel(team));
    }
}

void ScoreSheet::ShowHistory() {
    history_->ShowHistory(partners_ ? state_.PartnershipHistory : state_.IndividualHistory);
}

void ScoreSheet::ShowTotals() {
    std::vector<int> scores;
    for (int team = 0; team < static_cast<int>(totals_.size()); ++team) {
        // Partners' shared score is read from the first seat of the team.
        const int score = state_.Tally[static_cast<std::size_t>(TeamSeat(team))].Score;
        totals_[static_cast<std::size_t>(team)]->setText(QString::number(score));
        scores.push_back(score);
    }
    const std::size_t history =
        (partners_ ? state_.PartnershipHistory : state_.IndividualHistory).size();
    // The totals are refreshed on every call, but the graph gets a row only when the history's
    // length has changed. With a length of 3 already graphed, a second call at 3 adds nothing,
    // while a longer history adds one row. Without this test showing the totals twice would draw
    // the same hand twice.
    if (history == graphedHistory_) return;     // no hand scored since
    if (graph_->Hands().empty()) StartGraph();  // the game's rules are known by now
    // This has to follow StartGraph, which sets the count back to 0; set before it, the length
    // would be lost and the next call would add the hand again.
    graphedHistory_ = history;
    graph_->AddHand(std::move(scores));
}

void ScoreSheet::StartGraph() {
    std::vector<QColor> colours;
    for (int team = 0; team < LayoutFor(partners_).teams; ++team)
        colours.push_back(SeatColour(TeamSeat(team), partners_));
    // Only partners have a losing limit, so the graph of single players gets no second mark.
    graph_->Start(std::move(colours), state_.Rules.TargetScore,
                  partners_ ? std::optional<int>(kLowestPartnershipScore) : std::nullopt);
    graphedHistory_ = 0;
}

void ScoreSheet::ShowResult(GameResult result) {
    if (!partners_) {
        // Single players get only the "Game Over" text; any other result leaves their sheet as it
        // is.
        if (result == GameResult::IndividualOver) gameOver_->show();
        return;
    }
    // Nothing is shown while the game goes on, nor for a result that belongs to single players.
    if (result == GameResult::GoesOn || result == GameResult::IndividualOver) return;
    // A tie has no winner to name, so the state labels keep the text they have.
    if (result != GameResult::Tie) {
        states_[0]->setText(result == GameResult::BlueWins ? tr("Winner!") : tr("Nice Try!"));
        states_[1]->setText(result == GameResult::RedWins ? tr("Winner!") : tr("Nice Try!"));
    }
    for (QLabel* label : states_) label->show();
    gameOver_->show();
}

void ScoreSheet::Clear() {
    history_->clear();
    // This also sets the graphed length to 0, so that the first hand of the next game counts as
    // new.
    StartGraph();
    for (QLabel* total : totals_) total->clear();
    for (QLabel* label : states_) {
        label->clear();
        label->hide();
    }
    gameOver_->hide();
    ShowNames();
}

void ScoreSheet::BringToFront() {
    // Showing a hidden window runs showEvent, so this also refreshes the names and scrolls the
    // history; a window already visible would get neither from show alone.
    hide();
    show();
    raise();
    activateWindow();
}

bool ScoreSheet::event(QEvent* event) {
    // The latest hand is brought into view each time the sheet becomes the active window, even if
    // it was never hidden.
    if (event->type() == QEvent::WindowActivate) history_->ScrollToEnd();
    return QDialog::event(event);
}

void ScoreSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Names are read again at every showing, as the players in the seats may have changed since
    // the sheet was built.
    ShowNames();
    history_->ScrollToEnd();
}

}  // namespace trumbello
