// The two score sheets: team labels, history, totals and the game result.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "engine/game_state.h"
#include "qt/controls.h"
#include "table/score_graph.h"
#include "table/score_sheet.h"
#include "table/score_windows.h"

namespace trumbello {
namespace {

using testing_support::Control;

// Seats are counted from 1, so the names shift by one: names[0], "Ann", sits at seat 1 and
// names[3], "Dee", at seat 4. Entry 0 of Seats is left as the default.
GameState SeatedState() {
    GameState state;
    const std::array<const char*, 4> names{"Ann", "Bob", "Cid", "Dee"};
    for (std::size_t seat = 1; seat <= 4; ++seat) state.Seats[seat].Name = names[seat - 1];
    return state;
}

// Every line ends in kLineEnd, the last one too, so a longer history begins with the whole of a
// shorter one. A test can therefore cut the newest line out of it by length alone.
std::string HistoryLines(int count) {
    std::string history;
    for (int line = 1; line <= count; ++line) {
        history += "     " + std::to_string(line) + "   (4/2)" + std::string(kLineEnd);
    }
    return history;
}

QString LabelText(const QWidget& sheet, const char* name) {
    return Control<QLabel>(sheet, QString::fromLatin1(name)).text();
}

// Visibility is asked relative to the sheet, so a label counts as shown on a sheet that was never
// opened, as long as neither it nor a parent below the sheet is hidden.
bool LabelShown(const QWidget& sheet, const char* name) {
    return Control<QLabel>(sheet, QString::fromLatin1(name)).isVisibleTo(&sheet);
}

// Whether the text block holding `line` lies wholly inside the view's viewport.
bool LineInView(const QPlainTextEdit& view, const QString& line) {
    const QTextBlock block = view.document()->find(line).block();
    if (!block.isValid()) return false;
    // cursorRect is given in viewport coordinates, which is why it is compared with the viewport's
    // own rectangle. contains() wants the whole height of the line, so a line cut off at the edge
    // fails.
    const QRect place = view.cursorRect(QTextCursor(block));
    return view.viewport()->rect().contains(place);
}

// A tool window counts as active while its parent is; this asks which window
// the input really goes to.
bool HasFocus(const QWidget& window) {
    // The window system hands over the focus some time after the request, so this polls with the
    // event loop running and gives false only after the wait runs out.
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

// Runs every test once for each sheet. The parameter is true for the partnership sheet and false
// for the individual one, and it picks the history string along with the window, so the two cannot
// get mixed up.
class ScoreSheetTest : public testing::TestWithParam<bool> {
  protected:
    ScoreSheetTest() { main.show(); }
    std::string& History() {
        return GetParam() ? state.PartnershipHistory : state.IndividualHistory;
    }
    ScoreSheet& Sheet() { return windows.Sheet(GetParam()); }
    QPlainTextEdit& View() { return Control<QPlainTextEdit>(Sheet(), QStringLiteral("History")); }

    GameState state = SeatedState();
    QWidget main;
    // Declared last because it is built from the two members above; it is also destroyed first,
    // while both still exist.
    ScoreWindows windows{state, main};
};

TEST_P(ScoreSheetTest, IsAFixedToolWindowAtTheScreensTopLeft) {
    windows.ShowScoreSheet(GetParam());
    EXPECT_TRUE(Sheet().isVisible());
    EXPECT_EQ(Sheet().windowTitle(), QStringLiteral(" Game Scores"));
    EXPECT_EQ(Sheet().minimumSize(), Sheet().maximumSize());
    EXPECT_EQ(Sheet().windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // Without a close button in the frame, the sheet is put away with its own push button, as the
    // reopening test does.
    EXPECT_FALSE(Sheet().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Sheet().windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(Sheet().pos(), QPoint(0, 0));
}

TEST_P(ScoreSheetTest, ANewLineOfALongHistoryIsInViewWhileTheSheetIsOpen) {
    windows.ShowScoreSheet(GetParam());
    History() = HistoryLines(60);
    windows.HistoryChanged(GetParam());
    EXPECT_TRUE(LineInView(View(), QStringLiteral("     60   (4/2)")));
    EXPECT_FALSE(LineInView(View(), QStringLiteral("     1   (4/2)")));

    History() += HistoryLines(61).substr(HistoryLines(60).size());
    windows.HistoryChanged(GetParam());
    EXPECT_TRUE(LineInView(View(), QStringLiteral("     61   (4/2)")));
    EXPECT_EQ(View().document()->blockCount(), 61);
}

TEST_P(ScoreSheetTest, ALongHistoryShowsItsNewestLineEachTimeTheSheetOpens) {
    History() = HistoryLines(60);
    windows.HistoryChanged(GetParam());
    windows.ShowScoreSheet(GetParam());
    ASSERT_TRUE(LineInView(View(), QStringLiteral("     60   (4/2)")));

    // Scrolls to the top before the sheet is closed. Otherwise the view would still stand at the
    // end and the last check would pass without the sheet doing anything.
    View().verticalScrollBar()->setValue(0);
    QTest::mouseClick(&Control<QPushButton>(Sheet()), Qt::LeftButton);
    ASSERT_FALSE(Sheet().isVisible());
    // The text stops right after the newest line, with no line break behind it.
    EXPECT_TRUE(View().toPlainText().endsWith(QStringLiteral("     60   (4/2)")));
    windows.ShowScoreSheet(GetParam());
    EXPECT_TRUE(LineInView(View(), QStringLiteral("     60   (4/2)")));
}

TEST_P(ScoreSheetTest, ComesBackToTheNewestLineWhenActivated) {
    History() = HistoryLines(60);
    windows.HistoryChanged(GetParam());
    windows.ShowScoreSheet(GetParam());
    ASSERT_TRUE(HasFocus(Sheet()));
    View().verticalScrollBar()->setValue(0);
    main.activateWindow();
    ASSERT_TRUE(HasFocus(main));
    ASSERT_FALSE(LineInView(View(), QStringLiteral("     60   (4/2)")));

    Sheet().activateWindow();
    ASSERT_TRUE(HasFocus(Sheet()));
    EXPECT_TRUE(LineInView(View(), QStringLiteral("     60   (4/2)")));
}

TEST_P(ScoreSheetTest, ANewGameEmptiesHistoryTotalsAndResult) {
    History() = HistoryLines(3);
    // Seat 1 feeds the total named "BlueTotal" on both sheets: for the team in one, for the seat
    // alone in the other.
    state.Tally[1].Score = 150;
    windows.HistoryChanged(GetParam());
    windows.SetSheetTotals(GetParam());
    // Each sheet reacts to its own results only, so the result has to match the sheet under test
    // or the label would stay hidden.
    windows.ShowGameResult(GetParam() ? GameResult::BlueWins : GameResult::IndividualOver);
    ASSERT_TRUE(LabelShown(Sheet(), "GameOver"));

    windows.NewGame();
    EXPECT_TRUE(View().toPlainText().isEmpty());
    EXPECT_EQ(LabelText(Sheet(), "BlueTotal"), QString());
    EXPECT_FALSE(LabelShown(Sheet(), "GameOver"));
    if (GetParam()) {  // only the teams' sheet has result states
        EXPECT_FALSE(LabelShown(Sheet(), "BlueState"));
    }
}

// One point a side for each hand scored, however often the totals are shown;
// a new game starts the graph afresh.
TEST_P(ScoreSheetTest, TheGraphHasEachSidesScoreAfterEachHandAndSavesAsPng) {
    // Kept as a reference through the whole test, so the sheet must keep the same graph object
    // when a new game empties it.
    const ScoreGraph& graph = Sheet().Graph();
    const std::size_t sides = GetParam() ? 2 : 4;
    for (const int hand : {1, 2}) {
        History() = HistoryLines(hand);
        state.Tally[1].Score = 60 * hand;
        state.Tally[3].Score = -30 * hand;
        windows.HistoryChanged(GetParam());
        windows.SetSheetTotals(GetParam());
        // The second call repeats the totals of a hand already drawn and must not add a point: two
        // hands with two calls each still give two entries.
        windows.SetSheetTotals(GetParam());
    }
    ASSERT_EQ(graph.Hands().size(), 2U);
    for (const std::vector<int>& hand : graph.Hands()) EXPECT_EQ(hand.size(), sides);
    EXPECT_EQ(graph.Hands()[0][0], 60);
    EXPECT_EQ(graph.Hands()[1][0], 120);
    // After hand 2 seat 3 has -30 * 2 = -60. With partners that is the Red team's score at index
    // 1; alone it is the third of four seats at index 2.
    EXPECT_EQ(graph.Hands()[1][GetParam() ? 1 : 2], -60);  // Red, or the third seat

    QTemporaryDir folder;
    const QString path = folder.filePath("graph.png");
    ASSERT_TRUE(Sheet().findChild<ScoreGraph*>()->SaveAs(path));
    const QImage image(path);
    // The picture is saved in device pixels, so on a screen with a ratio of 2 it is twice as wide
    // and high as the widget's own size.
    EXPECT_EQ(image.size(), graph.size() * graph.devicePixelRatio());

    windows.NewGame();
    EXPECT_TRUE(graph.Hands().empty());
}

INSTANTIATE_TEST_SUITE_P(BothSheets, ScoreSheetTest, testing::Bool(), [](const auto& tested) {
    return tested.param ? "Partners" : "Individual";
});

TEST(PartnershipSheet, ShowsTheTeamsAndTheirTotals) {
    GameState state = SeatedState();
    state.Tally[1].Score = 120;
    // The 7 is there to be ignored: adding up both partners would show 127 in place of 120.
    state.Tally[2].Score = 7;  // a team's score lives in its lower seat only
    state.Tally[3].Score = -40;
    QWidget main;
    ScoreWindows windows(state, main);
    windows.SetSheetTotals(true);
    windows.ShowScoreSheet(true);
    const ScoreSheet& sheet = windows.Sheet(true);
    EXPECT_EQ(LabelText(sheet, "BlueTeam"), QStringLiteral("Ann\n and \nBob"));
    EXPECT_EQ(LabelText(sheet, "RedTeam"), QStringLiteral("Cid\n and \nDee"));
    EXPECT_EQ(LabelText(sheet, "BlueTotal"), QStringLiteral("120"));
    EXPECT_EQ(LabelText(sheet, "RedTotal"), QStringLiteral("-40"));
    // The individual sheet's extra labels must not exist here at all, not even hidden, so this
    // looks for the child itself and not for its visibility.
    EXPECT_EQ(sheet.findChild<QLabel*>(QStringLiteral("PurpleTeam")), nullptr);

    state.Seats[4].Name = "Eve";
    // The sheet is already built and open, so its team labels have to be rewritten in place.
    windows.NamesChanged();
    EXPECT_EQ(LabelText(sheet, "RedTeam"), QStringLiteral("Cid\n and \nEve"));
}

TEST(IndividualSheet, ShowsTheFourSeatsAndTheirTotals) {
    GameState state = SeatedState();
    state.Rules.PlayWithPartners = 0;
    // Gives -15, -5, 5 and 15, so both signs are shown. The cast keeps the sum signed; in
    // std::size_t, 10 - 25 would wrap round to a huge number.
    for (std::size_t seat = 1; seat <= 4; ++seat) state.Tally[seat].Score = 10 * int(seat) - 25;
    QWidget main;
    ScoreWindows windows(state, main);
    windows.SetSheetTotals(false);
    windows.ShowScoreSheet(false);
    const ScoreSheet& sheet = windows.Sheet(false);
    const std::array<const char*, 4> teams{"BlueTeam", "RedTeam", "PurpleTeam", "GreenTeam"};
    const std::array<const char*, 4> totals{"BlueTotal", "RedTotal", "PurpleTotal", "GreenTotal"};
    const std::array<const char*, 4> names{"Ann", "Bob", "Cid", "Dee"};
    const std::array<const char*, 4> scores{"-15", "-5", "5", "15"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(LabelText(sheet, teams[i]), QString::fromLatin1(names[i]));
        EXPECT_EQ(LabelText(sheet, totals[i]), QString::fromLatin1(scores[i]));
    }
    // This sheet's text begins with two spaces, unlike the one on the teams' sheet.
    EXPECT_EQ(LabelText(sheet, "GameOver"), QStringLiteral("  Game Over"));
}

struct ResultCase {
    GameResult result;
    const char* blue;
    const char* red;
};

class PartnershipResult : public testing::TestWithParam<ResultCase> {};

TEST_P(PartnershipResult, ShowsGameOverAndTheStateOfEachTeam) {
    const GameState state = SeatedState();
    QWidget main;
    ScoreWindows windows(state, main);
    const ScoreSheet& sheet = windows.Sheet(true);
    // Both labels must start hidden, or finding them shown later would not prove that the result
    // brought them up.
    ASSERT_FALSE(LabelShown(sheet, "GameOver"));
    ASSERT_FALSE(LabelShown(sheet, "BlueState"));

    windows.ShowGameResult(GetParam().result);
    EXPECT_TRUE(LabelShown(sheet, "GameOver"));
    EXPECT_EQ(LabelText(sheet, "GameOver"), QStringLiteral("Game Over"));
    EXPECT_TRUE(LabelShown(sheet, "BlueState"));
    EXPECT_TRUE(LabelShown(sheet, "RedState"));
    EXPECT_EQ(LabelText(sheet, "BlueState"), QString::fromLatin1(GetParam().blue));
    EXPECT_EQ(LabelText(sheet, "RedState"), QString::fromLatin1(GetParam().red));
    // A team result must leave the other sheet alone.
    EXPECT_FALSE(LabelShown(windows.Sheet(false), "GameOver"));
}

// In a tie the two state labels are still shown, but with empty text, so neither team is called
// the winner.
INSTANTIATE_TEST_SUITE_P(Results, PartnershipResult,
                         testing::Values(ResultCase{GameResult::BlueWins, "Winner!", "Nice Try!"},
                                         ResultCase{GameResult::RedWins, "Nice Try!", "Winner!"},
                                         ResultCase{GameResult::Tie, "", ""}));

// The counterpart of the team results: the end of an individual game touches neither the game-over
// label nor the team states of the partnership sheet.
TEST(IndividualSheet, GameOverShowsOnlyOnTheIndividualSheet) {
    const GameState state = SeatedState();
    QWidget main;
    ScoreWindows windows(state, main);
    windows.ShowGameResult(GameResult::IndividualOver);
    EXPECT_TRUE(LabelShown(windows.Sheet(false), "GameOver"));
    EXPECT_FALSE(LabelShown(windows.Sheet(true), "GameOver"));
    EXPECT_FALSE(LabelShown(windows.Sheet(true), "BlueState"));
}

}  // namespace
}  // namespace trumbello
