// The game settings window: the rules as boxes, its place, and its closing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "engine/game_state.h"
#include "qt/controls.h"
#include "table/game_settings_window.h"
#include "table/score_windows.h"

namespace trumbello {
namespace {

using testing_support::MissingControl;

using testing_support::Control;

// Gives the window only when exactly one is visible. None or several yield null, so a second
// window left open counts as a failure too.
GameSettingsWindow* OpenWindow(const QWidget& main) {
    QList<GameSettingsWindow*> shown;
    for (GameSettingsWindow* window : main.findChildren<GameSettingsWindow*>()) {
        if (window->isVisible()) shown.append(window);
    }
    return shown.size() == 1 ? shown.front() : nullptr;
}

// Sets the rules that the "AllOn" case needs beyond the defaults. The numbers 7, 50, 5, 2, 10 and
// 300 all differ, so a value shown in the wrong caption would be noticed.
HouseRules AllOn() {
    HouseRules rules;
    rules.AllowZeroBids = 1;
    rules.UseJokers = 1;
    rules.HighBidderLeads = 1;
    rules.SandbaggingOn = 1;
    rules.BagLimit = 7;
    rules.BagPenaltyPoints = 50;
    rules.MinimumTeamBidOn = 1;
    rules.MinimumTeamBid = 5;
    rules.PassingOn = 1;
    rules.PassCount = 2;
    rules.OvertrickValue = 10;
    rules.TargetScore = 300;
    return rules;
}

// Turns off the rules that are on by default and leaves the others alone. The overtrick value is
// not set, so its default appears as "Overtrick value: 1".
HouseRules AllOff() {
    HouseRules rules;
    rules.PlayWithPartners = 0;
    rules.AllowBlindNil = 0;
    rules.AllowBlind6 = 0;
    rules.AllowBlind5 = 0;
    rules.AllowBlindMoon = 0;
    rules.AllowShootMoon = 0;
    rules.AllowTenFor200 = 0;
    rules.AllowOneBids = 0;
    rules.CountBagsWonByNil = 0;
    rules.TargetScore = 250;
    return rules;
}

struct CaptionCase {
    const char* name;
    HouseRules rules;
    // One value for all the boxes of a case, which is why the cases have either every rule on or
    // every rule off.
    bool ticked;
    QStringList captions;
    QString overtricks;
    QString playingTo;
};

class GameSettingsCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(GameSettingsCaptions, ShowEachRuleAndTheTarget) {
    GameState state;
    state.Rules = GetParam().rules;
    QWidget main;
    main.show();
    ScoreWindows windows(state, main);
    windows.ShowGameSettings();
    const GameSettingsWindow* window = OpenWindow(main);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Game Settings"));

    QStringList captions;
    // The captions are gathered in the order findChildren returns the boxes, so the comparison
    // covers their order as well as their text.
    for (const QCheckBox* box : window->findChildren<QCheckBox*>()) {
        captions.append(box->text());
        EXPECT_EQ(box->isChecked(), GetParam().ticked) << box->text().toStdString();
    }
    EXPECT_EQ(captions, GetParam().captions);
    // The two labels are looked up by object name; renaming them in the window makes Control
    // throw.
    EXPECT_EQ(Control<QLabel>(*window, QStringLiteral("OvertrickValue")).text(),
              GetParam().overtricks);
    EXPECT_EQ(Control<QLabel>(*window, QStringLiteral("PlayingTo")).text(), GetParam().playingTo);
}

// A rule with numbers shows them only while it is on: a limit of 7 and a penalty of 50 give
// "Sandbag Penalty On (7 bags cost 50)", and with the rule off the part in brackets is gone.
INSTANTIATE_TEST_SUITE_P(
    Rules, GameSettingsCaptions,
    testing::Values(
        CaptionCase{
            "AllOn", AllOn(), true,
            QStringList{"Allow Blind Nil", "Allow Blind 5", "Allow Blind 6", "Allow 1 Bids",
                        "Allow Blind Moon", "Allow Shoot Moon", "Allow 10 for 200",
                        "Allow Bids of Zero", "Use Jokers", "High Bidder Leads",
                        "Play with Partners", "Sandbag Penalty On (7 bags cost 50)",
                        "Count Bags Won by NIL", "Minimum Team Bid (5)", "Passing Cards (2)"},
            "Overtrick value: 10", "Playing to 300 Points"},
        CaptionCase{"AllOff", AllOff(), false,
                    QStringList{"Allow Blind Nil", "Allow Blind 5", "Allow Blind 6", "Allow 1 Bids",
                                "Allow Blind Moon", "Allow Shoot Moon", "Allow 10 for 200",
                                "Allow Bids of Zero", "Use Jokers", "High Bidder Leads",
                                "Play with Partners", "Sandbag Penalty On", "Count Bags Won by NIL",
                                "Minimum Team Bid", "Passing Cards"},
                    "Overtrick value: 1", "Playing to 250 Points"}),
    [](const auto& tested) { return tested.param.name; });

class GameSettingsWindowTest : public testing::Test {
  protected:
    // The main window stands away from the screen's corner, so a centred settings window and one
    // at the top left have different positions.
    GameSettingsWindowTest() { main.setGeometry(100, 50, 600, 400); }
    GameSettingsWindow& Open() {
        windows.ShowGameSettings();
        GameSettingsWindow* window = OpenWindow(main);
        // An ASSERT macro can't be used here, since it returns without a value and this function
        // must return a reference. The exception ends the test instead.
        if (window == nullptr) throw MissingControl("no game settings window is open");
        return *window;
    }
    GameState state;
    QWidget main;
    ScoreWindows windows{state, main};
};

TEST_F(GameSettingsWindowTest, IsCentredOverANormalMainWindowAtItsTop) {
    main.show();
    const GameSettingsWindow& window = Open();
    const QRect frame = main.frameGeometry();
    EXPECT_EQ(window.frameGeometry().top(), frame.top());
    // Halving an odd width loses a pixel, hence the tolerance of 1.
    EXPECT_NEAR(window.frameGeometry().center().x(), frame.center().x(), 1);
    EXPECT_LT(frame.left(), window.x());
}

TEST_F(GameSettingsWindowTest, GoesToTheTopLeftWhenTheMainWindowIsMaximised) {
    main.showMaximized();
    // The window system may carry out the change of state later, so the test waits for it before
    // opening the settings.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isMaximized(); }));
    const GameSettingsWindow& window = Open();
    EXPECT_EQ(window.pos(), main.screen()->geometry().topLeft());
    // Rules out the position that centring over the maximised window would give.
    EXPECT_NE(window.pos(), QPoint(main.x() + (main.width() - window.width()) / 2, main.y()));
}

TEST_F(GameSettingsWindowTest, GoesToTheTopLeftWhenTheMainWindowIsMinimised) {
    main.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isMinimized(); }));
    EXPECT_EQ(Open().pos(), main.screen()->geometry().topLeft());
}

// The parameter interface is added to the existing fixture. TestWithParam would bring in
// testing::Test a second time.
class GameSettingsBoxClick : public GameSettingsWindowTest,
                             public testing::WithParamInterface<int> {};

TEST_P(GameSettingsBoxClick, ChangesNoRuleAndTheFocusStaysOnOk) {
    main.show();
    GameSettingsWindow& window = Open();
    // A widget has the focus only in the active window, so the checks on OK would fail before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto& ok = Control<QPushButton>(window);
    const auto boxes = window.findChildren<QCheckBox*>();
    // Guards the index below and must change when a rule gets a new box.
    ASSERT_EQ(boxes.size(), 15);
    QCheckBox* box = boxes[GetParam()];
    const bool before = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->isChecked(), before) << box->text().toStdString();
    EXPECT_TRUE(ok.hasFocus());
    // Tab leaves the focus on OK, so the keyboard can't reach a box either.
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(ok.hasFocus());
}

// The first box of each column.
INSTANTIATE_TEST_SUITE_P(Boxes, GameSettingsBoxClick, testing::Values(0, 7));

TEST_F(GameSettingsWindowTest, ClosesOnOkAndOnLossOfActivation) {
    main.show();
    // QPointer becomes null when the window is deleted, so closing has to destroy it; merely
    // hiding it would let the wait run out.
    const QPointer<GameSettingsWindow> first = &Open();
    QTest::mouseClick(&Control<QPushButton>(*first), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));

    const QPointer<GameSettingsWindow> second = &Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    // Activating the main window takes the activation from the settings window, which must then
    // close without a click.
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }));
}

}  // namespace
}  // namespace trumbello
