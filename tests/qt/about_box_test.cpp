/*
 * Checks where the About box opens, what it shows and that OK closes it. AboutBoxPlace tries the
 * main window first, then the lobby, then a fixed design place, passing over a window that is
 * missing or not in its normal state. The placement tests call it directly with a box size; the
 * last test opens a real box through ShowBeside.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "extras/about_box.h"
#include "qt/controls.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

using testing_support::Control;

class AboutBoxPlacement : public testing::Test {
  protected:
    AboutBoxPlacement() {
        // The two windows differ in position and size, so a place worked out from the wrong one
        // shows up as a mismatch.
        main.setGeometry(100, 80, 600, 400);
        lobby.setGeometry(300, 200, 618, 418);
        main.show();
        lobby.show();
    }

    QWidget main;
    QWidget lobby;
    // The box's real size in pixels at 15 twips each: 5460 / 15 = 364 and 2730 / 15 = 182.
    const QSize box{364, 182};
};

TEST_F(AboutBoxPlacement, BelowAndRightOfTheMainWindowInItsNormalState) {
    EXPECT_EQ(AboutBoxPlace(&main, &lobby, box), main.pos() + QPoint(Px(2200), Px(1700)));
}

class AboutBoxOverTheLobby : public AboutBoxPlacement,
                             public testing::WithParamInterface<Qt::WindowState> {};

TEST_P(AboutBoxOverTheLobby, CentredOverTheLobbyWhenTheMainWindowIsNotNormal) {
    main.setWindowState(GetParam());
    const QPoint place = AboutBoxPlace(&main, &lobby, box);
    // Compares centres: the box's corner plus half its size, (182, 91), against the middle of the
    // lobby's frame. In Qt, pos() is the corner of the frame, so the frame's size belongs with it.
    EXPECT_EQ(place + QPoint(box.width() / 2, box.height() / 2),
              lobby.pos() +
                  QPoint(lobby.frameGeometry().width() / 2, lobby.frameGeometry().height() / 2));
    EXPECT_EQ(AboutBoxPlace(nullptr, &lobby, box), place);  // as without a main window
}

INSTANTIATE_TEST_SUITE_P(MainWindowStates, AboutBoxOverTheLobby,
                         testing::Values(Qt::WindowMinimized, Qt::WindowMaximized),
                         [](const auto& tested) {
                             return tested.param == Qt::WindowMinimized ? "Minimized" : "Maximized";
                         });

TEST_F(AboutBoxPlacement, AtItsDesignPlaceWhenNeitherWindowIsNormal) {
    const QPoint design = TwipsPoint(2445, 3960);
    main.setWindowState(Qt::WindowMinimized);
    lobby.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(AboutBoxPlace(&main, &lobby, box), design);
    lobby.setWindowState(Qt::WindowNoState);
    // A hidden window can still report the normal state, so visibility has to count separately.
    lobby.hide();
    EXPECT_EQ(AboutBoxPlace(&main, &lobby, box), design);
    EXPECT_EQ(AboutBoxPlace(nullptr, nullptr, box), design);
}

TEST(AboutBox, NamesTheProgramAndItsVersionAndOkClosesIt) {
    QWidget main;
    main.show();
    // Keep this after `main`: a Qt parent deletes the children it still has when destroyed, and
    // this box lives on the stack.
    AboutBox about(&main);
    about.ShowBeside(&main, nullptr);

    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.windowTitle(), QStringLiteral(" About Trumbello"));
    EXPECT_EQ(about.size(), TwipsSize(5460, 2730));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(192, 192, 192));
    const QString text = Control<QLabel>(about, QStringLiteral("AboutText")).text();
    // Pins just the first line, leaving the rest of the text free to change.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Trumbello Version 1.0c\n"))) << text.toStdString();

    auto& ok = Control<QPushButton>(about);
    EXPECT_EQ(ok.text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok.isDefault());
    // A simulated click is delivered before the call returns, so the box can be checked at once.
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace trumbello
