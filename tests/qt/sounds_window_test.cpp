/*
 * Presses the buttons of the sounds window and checks what reaches the local table view and what
 * is sent to the remote player. The fixture gives the window a clock that the tests move by hand,
 * so the pause between two sounds is tested without waiting. A press that is carried out closes
 * the window, while a refused one leaves it open with a chat line that says why.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "support/table_fixture.h"
#include "table/sounds_window.h"

namespace trumbello {
namespace {

using Texts = std::vector<std::string>;

// The host's table with a remote player in seat 2, a main window and a clock.
struct SoundsFixture : testing_support::TableFixture {
    // The clock reads `now` through `this` at each call, so a test that changes `now` changes the
    // time the window sees.
    SoundsFixture() : sounds(table, &main, [this] { return now; }) {
        MakeRemoteHuman(2);
        main.setGeometry(200, 100, 640, 480);
        main.show();
    }
    // Opens the window before the click, as a sound that was sent or a cancel has closed it.
    void Press(int button) {
        sounds.Open();
        QTest::mouseClick(sounds.Button(button), Qt::LeftButton);
    }

    double now = 36000.0;
    QWidget main;
    SoundsWindow sounds;
};

TEST(SoundsWindow, OpensBesideTheMainWindowWithItsButtons) {
    SoundsFixture t;
    t.sounds.Open();
    EXPECT_TRUE(t.sounds.isVisible());
    EXPECT_EQ(t.sounds.windowTitle(), QStringLiteral(" Sounds"));
    EXPECT_EQ(t.sounds.pos(), t.main.pos() + QPoint(380, 206));
    const QStringList captions = {"Cancel",       "\"Nice Hand!\"", "\"Nice Nil!\"",
                                  "\"Nice Set\"", "\"Oh No!\"",     "\"Thank You\""};
    for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(t.sounds.Button(i)->text(), captions[i]);
}

TEST(SoundsWindow, HostPlaysAndSendsTheSoundThenCloses) {
    SoundsFixture t;
    t.Press(5);
    EXPECT_EQ(t.view.sounds, Texts{"THANKU"});
    EXPECT_EQ(t.view.chatLines, Texts{"*** Sound from host"});
    EXPECT_EQ(t.sink.CommandsTo(2), (Texts{"PCHAT", "SOUND"}));
    EXPECT_FALSE(t.sounds.isVisible());
}

// The presses come at 0, 19 and 20 seconds. The third is accepted only one second after the
// refused one, so a refusal does not start the 20 seconds again.
TEST(SoundsWindow, ASecondSoundWithin20SecondsIsRefusedAndTheWindowStays) {
    SoundsFixture t;
    t.Press(1);
    t.now += 19;
    t.Press(2);
    EXPECT_EQ(t.view.sounds, Texts{"NICEHAND"});
    EXPECT_EQ(t.view.chatLines.back(), "*** Only one sound event every 20 seconds.");
    EXPECT_TRUE(t.sounds.isVisible());
    t.now += 1;
    t.Press(2);
    EXPECT_EQ(t.view.sounds, (Texts{"NICEHAND", "NICENIL"}));
}

TEST(SoundsWindow, SpectatorsSendNoSound) {
    SoundsFixture t;
    t.state.MySeat = 5;
    t.Press(3);
    EXPECT_TRUE(t.view.sounds.empty());
    EXPECT_TRUE(t.sink.sent.empty());
    EXPECT_EQ(t.view.chatLines, Texts{"*** Only players in the game may send sounds."});
    EXPECT_TRUE(t.sounds.isVisible());
}

TEST(SoundsWindow, CancelOnlyCloses) {
    SoundsFixture t;
    t.Press(0);
    EXPECT_FALSE(t.sounds.isVisible());
    EXPECT_TRUE(t.sink.sent.empty());
    EXPECT_TRUE(t.view.chatLines.empty());
}

TEST(SoundsWindow, ClosesWhenItLosesTheFocus) {
    SoundsFixture t;
    t.sounds.Open();
    // The window must have the focus first, or activating the main window would take nothing from
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.sounds));
    t.main.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.sounds.isVisible(); }, 2000));
}

}  // namespace
}  // namespace trumbello
