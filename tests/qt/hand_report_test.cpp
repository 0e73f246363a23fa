// The hand reports: what they show, where they open and when they close.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "engine/game_state.h"
#include "qt/controls.h"
#include "table/hand_report.h"
#include "table/score_windows.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

using testing_support::Control;

// A scored hand: Blue bid 4 and 2, took 7 and reached its bag limit; Red bid
// 4 and 4 and took 6.
GameState ScoredHand() {
    GameState state;
    const std::array<const char*, 4> names{"Ann", "Bob", "Cid", "Dee"};
    const std::array<const char*, 4> bids{"4", "2", "4", "NIL"};
    const std::array<int, 4> caught{5, 2, 6, 0};
    // Seats count from 1 and these arrays from 0, hence the `seat - 1`. Slot 0 of `Seats` and
    // `Tally` is left as it was made.
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        state.Seats[seat].Name = names[seat - 1];
        state.Tally[seat].Bid = bids[seat - 1];
        state.Tally[seat].Caught = caught[seat - 1];
    }
    // With partners, each side's figures are read from one seat: index 1 comes out as the Blue
    // score and index 3 as the Red one. Only index 1 gets a bag penalty, so Red's bonus has to
    // show as 0.
    state.HandPoints[1] = 61;
    state.Tally[1].BagPenalty = -100;
    state.HandPoints[3] = -80;
    return state;
}

// Looks up one cell by its widget name, so a test can tell two labels with the same number apart.
// `HasLabel` below searches by the visible text instead.
QString Text(const QWidget& report, const QString& name) {
    return Control<QLabel>(report, name).text();
}

// The whole text must match, colon included. `findChildren` goes down through nested widgets and
// also returns hidden labels, so a false result means that no such label exists in the report at
// all.
bool HasLabel(const QWidget& report, const QString& text) {
    for (const QLabel* label : report.findChildren<QLabel*>()) {
        if (label->text() == text) return true;
    }
    return false;
}

// The one report on screen; closed reports wait to be deleted.
HandReport* OpenReport(const QWidget& main) {
    QList<HandReport*> shown;
    for (HandReport* report : main.findChildren<HandReport*>()) {
        if (report->isVisible()) shown.append(report);
    }
    // No visible report and two visible reports both give null. A test that needs the report
    // therefore stops at its null check instead of reading whichever came first.
    return shown.size() == 1 ? shown.front() : nullptr;
}

// The members are built in the order they are declared, so `state` and `main` must stay above
// `windows`, which is constructed from both. The constructor body runs after all three and gives
// the main window a known place before any report opens.
class HandReportTest : public testing::Test {
  protected:
    HandReportTest() {
        main.setGeometry(200, 100, 636, 420);
        main.show();
    }
    GameState state = ScoredHand();
    QWidget main;
    ScoreWindows windows{state, main};
};

TEST_F(HandReportTest, ABagPenaltyIsTheBonusAndCountsInTheTotal) {
    windows.ShowHandReport(true);
    const HandReport* report = OpenReport(main);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(HasLabel(*report, QStringLiteral("Bonus:")));
    // The total adds the penalty to the score: 61 + (-100) = -39. For Red it is -80 + 0 = -80.
    EXPECT_EQ(Text(*report, QStringLiteral("BlueBonus")), QStringLiteral("-100"));
    EXPECT_EQ(Text(*report, QStringLiteral("BlueScore")), QStringLiteral("61"));
    EXPECT_EQ(Text(*report, QStringLiteral("BlueTotal")), QStringLiteral("-39"));
    EXPECT_EQ(Text(*report, QStringLiteral("RedBonus")), QStringLiteral("0"));
    EXPECT_EQ(Text(*report, QStringLiteral("RedScore")), QStringLiteral("-80"));
    EXPECT_EQ(Text(*report, QStringLiteral("RedTotal")), QStringLiteral("-80"));
}

// The parameter is the argument of `ShowHandReport`: true for the report with partners, false for
// the one without. What is checked here has to hold for both layouts.
class HandReportOfBothKinds : public HandReportTest, public testing::WithParamInterface<bool> {};

TEST_P(HandReportOfBothKinds, ShowsEachSeatsNameBidAndTricks) {
    windows.ShowHandReport(GetParam());
    const HandReport* report = OpenReport(main);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(HasLabel(*report, QStringLiteral("Bid")));
    EXPECT_TRUE(HasLabel(*report, QStringLiteral("Caught")));
    EXPECT_EQ(Text(*report, QStringLiteral("Name2")), QStringLiteral("Bob"));
    EXPECT_EQ(Text(*report, QStringLiteral("Bid4")), QStringLiteral("NIL"));
    EXPECT_EQ(Text(*report, QStringLiteral("Caught3")), QStringLiteral("6"));
}

INSTANTIATE_TEST_SUITE_P(PartnersOrNot, HandReportOfBothKinds, testing::Bool(),
                         [](const auto& tested) {
                             return tested.param ? "Partners" : "Individual";
                         });

TEST_F(HandReportTest, WithoutPartnersEachSeatHasItsOwnScore) {
    // This changes the state after `windows` was built, so the report has to read the points when
    // it opens. Index 0 is a filler, because seats start at 1.
    state.HandPoints = {0, 50, -20, 21, 100};
    windows.ShowHandReport(false);
    const HandReport* report = OpenReport(main);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Text(*report, QStringLiteral("Score1")), QStringLiteral("50"));
    EXPECT_EQ(Text(*report, QStringLiteral("Score2")), QStringLiteral("-20"));
    EXPECT_EQ(Text(*report, QStringLiteral("Score3")), QStringLiteral("21"));
    EXPECT_EQ(Text(*report, QStringLiteral("Score4")), QStringLiteral("100"));
    EXPECT_FALSE(HasLabel(*report, QStringLiteral("Bonus:")));
    EXPECT_FALSE(HasLabel(*report, QStringLiteral("TOTAL:")));
}

TEST_F(HandReportTest, OpensBelowAndRightOfTheMainWindowsCorner) {
    windows.ShowHandReport(true);
    const HandReport* report = OpenReport(main);
    ASSERT_NE(report, nullptr);
    // At 15 twips to the pixel, 1800 is 120 and 1300 is 86.67, which rounds to the 87 expected on
    // the next line. For a top-level window `pos()` is the corner of its frame, so both lines
    // measure from the same point and not from the area inside the title bar.
    EXPECT_EQ(report->pos(), main.pos() + QPoint(Px(1800), Px(1300)));
    EXPECT_EQ(report->pos(), main.frameGeometry().topLeft() + QPoint(120, 87));
    EXPECT_TRUE(report->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(HandReportTest, ANewReportReplacesTheOpenOne) {
    windows.ShowHandReport(true);
    const QPointer<HandReport> first = OpenReport(main);
    windows.ShowHandReport(true);
    // A `QPointer` turns null when its object is deleted, so this proves deletion and not just
    // hiding. The wait runs the event loop, which a deferred deletion needs in order to happen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_NE(OpenReport(main), nullptr);
}

TEST_F(HandReportTest, OkClosesIt) {
    windows.ShowHandReport(true);
    const QPointer<HandReport> report = OpenReport(main);
    ASSERT_FALSE(report.isNull());
    QTest::mouseClick(&Control<QPushButton>(*report), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return report.isNull(); }));
}

TEST_F(HandReportTest, ClosesWhenItLosesTheFocus) {
    windows.ShowHandReport(false);
    const QPointer<HandReport> report = OpenReport(main);
    ASSERT_FALSE(report.isNull());
    // The report must be active before the main window takes the focus. Otherwise there would be
    // no focus to lose, and the wait below would run out.
    ASSERT_TRUE(QTest::qWaitForWindowActive(report));
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return report.isNull(); }));
}

}  // namespace
}  // namespace trumbello
