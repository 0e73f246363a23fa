/*
 * Drives the window a host opens for one named person, with real Qt widgets on a table fixture.
 * Each test builds its own OptionsFixture, calls Open with a name, clicks buttons and then reads
 * the result from the window's visibility, the game state or the view's chat lines. Window and
 * test work on the same state: held kicks written there before Open appear in the list, and a
 * click on a seat or on "Lift" changes what the test reads back.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "support/table_fixture.h"
#include "table/host_options_window.h"

namespace trumbello {
namespace {

using Texts = std::vector<std::string>;

// A game at the host: ann plays in seat 3 (West), zoe watches from seat 6.
struct OptionsFixture : testing_support::TableFixture {
    // The window is given the address of main, so main is declared before options: members are
    // built in that order and destroyed in reverse, and main outlives the window that refers to
    // it.
    OptionsFixture() : options(table, &main) {
        MakeRemoteHuman(3);
        state.Seats[3].Name = "ann";
        MakeRemoteHuman(6);
        state.Seats[6].Name = "zoe";
        state.GameStarted = true;
        main.setGeometry(200, 100, 640, 480);
        main.show();
    }
    QWidget main;
    HostOptionsWindow options;
};

TEST(HostOptionsWindow, OpensBesideTheTableWithItsButtonsInScreenOrder) {
    OptionsFixture t;
    t.options.Open("zoe");
    EXPECT_TRUE(t.options.isVisible());
    EXPECT_FALSE(t.options.isModal());
    EXPECT_EQ(t.options.windowTitle(), QStringLiteral(" Host Options"));
    // At 15 twips to the pixel, 6050 / 15 = 403.3 and 2200 / 15 = 146.7, which round to 403 and
    // 147.
    EXPECT_EQ(t.options.pos(), t.main.pos() + QPoint(403, 147));  // 6050 and 2200 twips
    QList<QPushButton*> buttons = t.options.findChildren<QPushButton*>();
    // findChildren does not promise screen order, so the buttons are sorted from top to bottom.
    // Hidden ones are then left out, such as "Lift" while no kick is held.
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->y() < b->y(); });
    QStringList captions;
    for (const QPushButton* button : buttons) {
        if (button->isVisible()) captions << button->text();
    }
    EXPECT_EQ(captions,
              QStringList({"Cancel", "Info", "Kick", "Mute", "Ping", "Resynch", "Seat North",
                           "Seat East", "Seat West", "\"Wake Up!\"", "Copy Invitation"}));
    EXPECT_TRUE(t.options.Button(HostControl::Cancel)->isDefault());
    EXPECT_EQ(t.options.Button(HostControl::Kick)->text(), "Kick");
    EXPECT_EQ(t.options.Button(HostControl::WakeUp)->text(), "\"Wake Up!\"");
    // ann holds West during the game; the other seats are the computers'.
    EXPECT_FALSE(t.options.Button(HostControl::SeatWest)->isEnabled());
    EXPECT_TRUE(t.options.Button(HostControl::SeatNorth)->isEnabled());
    EXPECT_TRUE(t.options.Button(HostControl::SeatEast)->isEnabled());
}

TEST(HostOptionsWindow, ClosesAfterAButtonActedButNotAfterAResynchForNobody) {
    OptionsFixture t;
    t.options.Open("zoe");
    // zoe only watches from seat 6, so there is no player to resynch and the window stays open for
    // the next click.
    QTest::mouseClick(t.options.Button(HostControl::Resynch), Qt::LeftButton);
    EXPECT_TRUE(t.options.isVisible());

    QTest::mouseClick(t.options.Button(HostControl::SeatNorth), Qt::LeftButton);
    EXPECT_FALSE(t.options.isVisible());
    EXPECT_EQ(t.state.Seats[2].Name, "zoe");
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Human);

    t.options.Open("ann");
    QTest::mouseClick(t.options.Button(HostControl::Resynch), Qt::LeftButton);
    EXPECT_FALSE(t.options.isVisible());
    EXPECT_EQ(t.view.chatLines.back(), "Attemping to ReSynch player with server...");
}

// The kicks that hold are listed while there are any; "Lift" lifts the one
// selected.
TEST(HostOptionsWindow, ListsTheHeldKicksAndLiftsTheOneSelected) {
    OptionsFixture t;
    t.options.Open("ann");
    EXPECT_FALSE(t.options.HeldKicks()->isVisible());
    EXPECT_FALSE(t.options.LiftButton()->isVisible());
    t.options.close();

    t.state.Host.HeldKicks = {{"203.0.113.7", "eve"}, {"2001:db8::5", "max"}};
    t.options.Open("ann");
    QListWidget* list = t.options.HeldKicks();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "eve (203.0.113.7)");
    EXPECT_EQ(list->item(1)->text(), "max (2001:db8::5)");
    EXPECT_FALSE(t.options.LiftButton()->isEnabled());

    list->setCurrentRow(1);
    QTest::mouseClick(t.options.LiftButton(), Qt::LeftButton);
    EXPECT_FALSE(t.options.isVisible());
    ASSERT_EQ(t.state.Host.HeldKicks.size(), 1u);
    EXPECT_EQ(t.state.Host.HeldKicks[0].Name, "eve");
    EXPECT_EQ(t.view.chatLines.back(), "*** The kick of max (2001:db8::5) is lifted.");
}

TEST(HostOptionsWindow, ClosesWhenItLosesTheFocus) {
    OptionsFixture t;
    t.options.Open("ann");
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the result be checked at once.
    QCoreApplication::sendEvent(&t.options, &deactivate);
    EXPECT_FALSE(t.options.isVisible());
}

}  // namespace
}  // namespace trumbello
