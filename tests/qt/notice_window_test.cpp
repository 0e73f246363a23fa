/*
 * Shows notices over a plain parent window and checks the text, the place, the OK button and the
 * focus. One window serves for successive notices: a later text replaces the one before it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "qt/controls.h"
#include "table/notice_window.h"

namespace trumbello {
namespace {

using testing_support::Control;

TEST(NoticeWindow, ShowsTheLatestNoticeAtTheMiddleOfItsParent) {
    QWidget main;
    main.setGeometry(100, 50, 600, 400);
    main.show();
    NoticeWindow notice(&main);

    notice.ShowNotice(QStringLiteral("first"));
    notice.ShowNotice(QStringLiteral("second"));

    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.windowTitle(), QStringLiteral(" Notice"));
    EXPECT_EQ(notice.Text(), QStringLiteral("second"));
    EXPECT_EQ(Control<QLabel>(notice, QStringLiteral("Message")).text(), QStringLiteral("second"));
    // The notice's top left corner, not its middle, lies at the parent's centre: half of 600 by
    // 400 is (300, 200), turned into screen coordinates.
    EXPECT_EQ(notice.pos(), main.mapToGlobal(QPoint(300, 200)));
}

TEST(NoticeWindow, OkIsTheDefaultButtonAndClosesIt) {
    QWidget main;
    main.show();
    NoticeWindow notice(&main);
    notice.ShowNotice(QStringLiteral("Dealer is closing connection"));
    auto& ok = Control<QPushButton>(notice);
    EXPECT_EQ(ok.text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok.isDefault());
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
}

TEST(NoticeWindow, TakesTheFocusBackWhileOpen) {
    QWidget main;
    main.show();
    NoticeWindow notice(&main);
    notice.ShowNotice(QStringLiteral("hello"));
    // The notice must have been active first, and the other window after it; otherwise the last
    // check could pass without the focus ever having moved.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&notice));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice.isActiveWindow(); }, 2000));
}

}  // namespace
}  // namespace trumbello
