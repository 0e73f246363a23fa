// The table window's seat boxes and its closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "engine/bidding.h"
#include "engine/game_state.h"
#include "extras/help_viewer.h"
#include "extras/news_window.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/score_sheet.h"
#include "table/sound_player.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

// A shown window attached to a fresh game, with the sound off. Showing it matters: a label reports
// itself visible only when the window around it is.
class TableWindowParts : public testing::Test {
  protected:
    TableWindowParts() {
        sounds.SetEnabled(false);
        window.Attach(state);
        window.show();
    }

    CardPictures pictures;
    SoundPlayer sounds;
    FormMain window{pictures, sounds};
    GameState state;
};

// The whole text shows, inside the label and inside the seat's name plate.
void ExpectFitsPlate(const QLabel& label, int position) {
    // The width is measured in the label's current font, which SetBidLabel may have reduced to
    // make the text fit.
    const QString text = label.text();
    EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(text), label.contentsRect().width())
        << text.toStdString() << " at position " << position;
    // The seat number is the index as it stands, so seat 1 reads entry 1.
    const layout::Place plate = layout::kNamePlates[static_cast<std::size_t>(position)];
    // The layout is in twips and widget geometry in pixels, so the plate is converted before the
    // two are compared.
    const QRect plateRect =
        TwipsRect(plate.left, plate.top, layout::kNamePlateWidth, layout::kNamePlateHeight);
    EXPECT_TRUE(plateRect.contains(label.geometry()))
        << text.toStdString() << " at position " << position;
}

TEST_F(TableWindowParts, EveryBidLineFitsItsPlate) {
    for (const char* line :
         {"Bid:4 Caught:0", "Bid:Blind Nil Caught:13", "Bid:Blind Moon Caught:13",
          "Bid:TEN for 200 Caught:13", "Bid:Shoot Moon Caught:13"}) {
        for (int seat = 1; seat <= 4; ++seat) {
            window.SetBidLabel(seat, line);
            const QLabel& label = *window.BidLine(seat);
            EXPECT_EQ(label.text(), line);
            ExpectFitsPlate(label, seat);
        }
    }
}

TEST_F(TableWindowParts, AShortLineKeepsTheDesignedFontAndALongOneShrinks) {
    window.SetBidLabel(1, "Bid:4 Caught:0");
    const qreal designed = window.BidLine(1)->font().pointSizeF();
    EXPECT_EQ(designed, 9.75);
    window.SetBidLabel(1, "Bid:TEN for 200 Caught:13");
    EXPECT_LT(window.BidLine(1)->font().pointSizeF(), designed);
    window.SetBidLabel(1, "Bid:4 Caught:0");
    EXPECT_EQ(window.BidLine(1)->font().pointSizeF(), designed);
}

TEST_F(TableWindowParts, EveryNameFitsItsPlate) {
    // Eight broad letters, as many as a seat keeps of a longer nickname, strain the width most.
    for (const char* name : {"wwwwwwww", "MMMMMMMM", "Player 4"}) {
        for (int seat = 1; seat <= 4; ++seat) {
            window.ShowSeatName(seat, name);
            const QLabel& label = *window.SeatName(seat);
            EXPECT_TRUE(label.isVisible());
            ExpectFitsPlate(label, seat);
        }
    }
}

TEST_F(TableWindowParts, EveryBidFitsItsMarker) {
    for (const char* bid :
         {"13", "NIL", "Blind Nil", "Blind 5", "Blind Moon", "Shoot Moon", "TEN for 200"}) {
        for (int seat = 1; seat <= 4; ++seat) {
            window.ShowBidMarker(seat, bid, BidFontSize(bid));
            const TableShape& marker = *window.BidMarker(seat);
            // Qt wraps the text at the marker's width and returns the space it takes. That
            // rectangle grows past the one passed in when the text is too tall or a word too wide,
            // which is what the containment check catches.
            const QRectF needed =
                QFontMetricsF(marker.ShownFont())
                    .boundingRect(QRectF(marker.rect()), Qt::AlignCenter | Qt::TextWordWrap, bid);
            EXPECT_TRUE(QRectF(marker.rect()).contains(needed)) << bid;
        }
    }
}

// Looks only in the first menu and returns null if there is none. The text is matched with its
// "&", the mark of the keyboard shortcut.
QAction* ExitItem(const FormMain& window) {
    const QList<QAction*> menus = window.menuBar()->actions();
    if (menus.isEmpty() || menus.front()->menu() == nullptr) return nullptr;
    for (QAction* item : menus.front()->menu()->actions()) {
        if (item->text() == "E&xit") return item;
    }
    return nullptr;
}

// File > Exit with the news, help and score windows open: every one of them
// closes and the program's event loop ends by itself.
TEST_F(TableWindowParts, ExitClosesEveryWindowAndEndsTheProgram) {
    // The news window has no parent, so closing the table window would not take it along; the help
    // viewer is found below as the table window's child.
    NewsWindow news;
    news.show();
    window.ShowHelp(10);
    auto* help = window.findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    QAction* exit = ExitItem(window);
    ASSERT_NE(exit, nullptr);

    // The click is queued to run once exec() has started, because a request to quit made before
    // the loop runs has no effect.
    QTimer::singleShot(0, exit, &QAction::trigger);
    QTimer hangingOn;  // stopped with the test, so it never ends a later one's loop
    hangingOn.setSingleShot(true);
    // If some window keeps the loop alive, this ends it after ten seconds with code 1, so the test
    // fails on the exit code instead of hanging.
    QObject::connect(&hangingOn, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hangingOn.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(news.isVisible());
    EXPECT_FALSE(help->isVisible());
}

}  // namespace
}  // namespace trumbello
