// The status line of the table: a message too wide for it ends in "…" and
// is whole in the tool tip; one that fits is shown as it is.

#include "table/eliding_status_bar.h"

#include <gtest/gtest.h>

#include <QImage>

namespace trumbello {
namespace {

QImage Shown(ElidingStatusBar& bar, const QString& message) {
    bar.showMessage(message);
    return bar.grab().toImage();
}

TEST(ElidingStatusBar, AMessageTooWideEndsInAnEllipsisAndIsWholeInTheToolTip) {
    ElidingStatusBar bar(nullptr);
    bar.setFixedWidth(240);
    bar.show();
    const QString wide =
        QString("Players outside your network can join only if you forward ").repeated(3);
    const QString fitted =
        bar.fontMetrics().elidedText(wide, Qt::ElideRight, bar.rect().width() - 12);
    ASSERT_TRUE(fitted.endsWith(QChar(0x2026)));

    EXPECT_EQ(Shown(bar, wide), Shown(bar, fitted));
    EXPECT_NE(Shown(bar, wide), Shown(bar, wide.left(10)));
    bar.showMessage(wide);
    EXPECT_EQ(bar.currentMessage(), wide);
    EXPECT_EQ(bar.toolTip(), wide);
    bar.clearMessage();
    EXPECT_TRUE(bar.toolTip().isEmpty());
}

}  // namespace
}  // namespace trumbello
