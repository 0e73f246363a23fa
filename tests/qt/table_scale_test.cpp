// The table drawn larger with its window: places, fonts, cards, the felt
// around the table, and the window's place kept between runs.

#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "engine/clock.h"
#include "engine/game_state.h"
#include "extras/about_box.h"
#include "extras/help_viewer.h"
#include "extras/news_window.h"
#include "lobby/qt/lobby_window.h"
#include "qt/controls.h"
#include "settings/memory_settings_store.h"
#include "table/card_image.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_felt.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "table/window_place.h"
#include "ui/on_screen.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

using testing_support::Control;

constexpr QSize kDesignedTwips(layout::kWindowWidth, layout::kMinClientHeight);

TEST(TableScale, AtScaleOneConvertsExactlyAsTheDesignedSize) {
    const TableScale one(1.0);
    for (int twips = -20000; twips <= 20000; ++twips) {
        ASSERT_EQ(one.Px(twips), Px(twips)) << twips;
    }
    for (int pixels = -1500; pixels <= 1500; ++pixels) {
        ASSERT_EQ(one.Twips(pixels), Twips(pixels)) << pixels;
    }
}

TEST(TableScale, FittingTakesTheTighterSideAndNeverShrinks) {
    const QSize designed(636, 417);
    EXPECT_EQ(TableScale::Fitting({1272, 2000}, designed).Factor(), 2.0);
    EXPECT_EQ(TableScale::Fitting({3000, 834}, designed).Factor(), 2.0);
    EXPECT_EQ(TableScale::Fitting({300, 200}, designed).Factor(), 1.0);
}

TEST(TableFelt, TheTableIsCentredAcrossAndReachesDownToTheFeltsBottom) {
    struct Case {
        QSize felt;
        QRect table;
    };
    const Case cases[] = {
        {{636, 461}, {0, 0, 636, 461}},      // the designed size
        {{2000, 922}, {364, 0, 1272, 922}},  // wide: felt left and right
        {{1272, 1500}, {0, 0, 1272, 1500}},  // tall: the table reaches down
        {{954, 700}, {0, 0, 954, 700}},      // one and a half times
        {{300, 200}, {0, 0, 636, 461}},      // too small: the designed size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TablePlaceOnFelt(c.felt, kDesignedTwips), c.table)
            << c.felt.width() << "x" << c.felt.height();
    }
}

class ScaledTable : public testing::Test {
  protected:
    ScaledTable() {
        sounds.SetEnabled(false);
        window.Attach(state);
        window.show();
        QApplication::processEvents();
    }

    // Resizes the window so that its felt is `felt` large.
    void ResizeFelt(QSize felt) {
        const int bars = window.height() - window.centralWidget()->height();  // menu and status
        window.resize(felt.width(), felt.height() + bars);
        QApplication::processEvents();
        ASSERT_EQ(window.centralWidget()->size(), felt);
    }

    QPushButton& PlayButton() { return Control<QPushButton>(window, "playButton"); }

    CardPictures pictures;
    SoundPlayer sounds;
    GameState state;
    FormMain window{pictures, sounds};
};

TEST_F(ScaledTable, TheWindowIsNeverSmallerThanTheDesignedTable) {
    window.resize(400, 200);
    QApplication::processEvents();
    EXPECT_EQ(window.size(), window.minimumSize());
    EXPECT_EQ(window.width(), Px(layout::kWindowWidth));
    EXPECT_EQ(window.centralWidget()->height(), Px(layout::kMinClientHeight));
    EXPECT_EQ(window.Scale().Factor(), 1.0);
    const auto& entry = Control<QLineEdit>(*window.centralWidget());
    EXPECT_EQ(entry.geometry().bottom() + 1, window.centralWidget()->height());
}

// A few controls of each kind, at their designed places times the scale.
TEST_F(ScaledTable, EveryPlaceGrowsByTheScale) {
    struct Case {
        double scale;
        QRect play, holder, card, scoreBox, bidMarker, chatEntry;
    };
    const Case cases[] = {
        {1.5,
         {750, 360, 121, 37},
         {402, 192, 106, 144},
         {246, 354, 109, 147},
         {4, 6, 97, 37},
         {138, 210, 97, 103},
         {0, 654, 946, 37}},
        {2.0,
         {1000, 480, 162, 50},
         {536, 256, 142, 192},
         {328, 472, 146, 196},
         {6, 8, 130, 50},
         {184, 280, 130, 138},
         {0, 872, 1261, 50}},
    };
    const QRect designedPlay = PlayButton().geometry();
    for (const Case& c : cases) {
        ResizeFelt(QSize(static_cast<int>(std::ceil(636 * c.scale)),
                         static_cast<int>(std::ceil(461 * c.scale))));
        EXPECT_EQ(window.Scale().Factor(), c.scale);
        EXPECT_EQ(PlayButton().geometry(), c.play) << c.scale;
        EXPECT_EQ(window.Holder(1)->geometry(), c.holder) << c.scale;
        EXPECT_EQ(window.HandImage(0)->geometry(), c.card) << c.scale;
        EXPECT_EQ(window.ScoreBox(0)->geometry(), c.scoreBox) << c.scale;
        EXPECT_EQ(window.BidMarker(3)->geometry(), c.bidMarker) << c.scale;
        EXPECT_EQ(Control<QLineEdit>(*window.centralWidget()).geometry(), c.chatEntry) << c.scale;
        EXPECT_EQ(PlayButton().font().pointSizeF(), 8.25 * c.scale);
    }
    ResizeFelt({636, 461});
    EXPECT_EQ(PlayButton().geometry(), designedPlay);
    EXPECT_EQ(PlayButton().font().pointSizeF(), 8.25);
}

TEST_F(ScaledTable, ARaisedCardStaysRaisedAtANewScale) {
    window.ResetHandRow();
    window.RaiseCard(3);
    ResizeFelt({1272, 922});
    EXPECT_EQ(window.HandImage(3)->y(), 432);  // 3240 twips at twice the size
    EXPECT_EQ(window.HandImage(4)->y(), 472);  // 3540 twips
}

TEST_F(ScaledTable, TextsAreWrittenInFontsOfTheScale) {
    window.ShowTableForGame();
    window.SetBidLabel(1, "Bid:4 Caught:0");
    ResizeFelt({1272, 922});
    // Fonts do not grow quite in step with their size: the line may shrink a step to fit.
    EXPECT_GE(window.BidLine(1)->font().pointSizeF(), 9.75 * 2 - 0.5);
    window.ShowBidMarker(1, "4", 12);
    EXPECT_EQ(window.BidMarker(1)->ShownFont().pointSizeF(), 24);
}

// The chat log's whole lines, its line spacing, and the bottom of the chat entry.
struct ChatShown {
    int lines;
    int spacing;
    int entryBottom;
};

TEST_F(ScaledTable, TheChatShowsSixLinesAtTheDesignedSizeAndTakesTheHeightOfATallerWindow) {
    const auto chat = [&] {
        const auto& log = Control<QPlainTextEdit>(*window.centralWidget());
        const int margins = 2 * static_cast<int>(log.document()->documentMargin());
        const int spacing = log.fontMetrics().lineSpacing();
        const auto& entry = Control<QLineEdit>(*window.centralWidget());
        return ChatShown{(log.viewport()->height() - margins) / spacing, spacing,
                         entry.geometry().bottom() + 1};
    };
    const QRect designedPlay = PlayButton().geometry();
    const ChatShown designed = chat();
    EXPECT_GE(designed.lines, 6);
    const int added = 300;
    const QSize tall = window.centralWidget()->size() + QSize(0, added);
    ResizeFelt(tall);
    const ChatShown taller = chat();
    EXPECT_EQ(window.Scale().Factor(), 1.0);
    EXPECT_EQ(PlayButton().geometry(), designedPlay);
    EXPECT_EQ(taller.entryBottom, tall.height());
    EXPECT_GE(taller.lines, designed.lines + added / designed.spacing - 1);
}

TEST_F(ScaledTable, AWideWindowCentresTheTable) {
    ResizeFelt({2000, 922});
    EXPECT_EQ(window.Scale().Factor(), 2.0);
    const QWidget* table = window.Holder(1)->parentWidget();
    EXPECT_EQ(table->geometry(), QRect(364, 0, 1272, 922));
}

// Cards are drawn anew at the shown size, not enlarged from a small picture.
TEST_F(ScaledTable, CardsAreDrawnSharpAtTheShownSize) {
    window.ShowTrickPicture(1, 5);
    const QPixmap small = window.Holder(1)->pixmap();
    ResizeFelt({1272, 922});
    const QPixmap shown = window.Holder(1)->pixmap();
    const qreal ratio = window.Holder(1)->devicePixelRatioF();
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(142, 192));
    CardPictures fresh;
    const QImage drawn = fresh.Picture(5, QSize(142, 192), ratio).toImage();
    EXPECT_EQ(shown.toImage(), drawn);
    EXPECT_NE(small.scaled(drawn.size()).toImage().convertToFormat(drawn.format()), drawn);
}

// A side window opens at the scale of the table it belongs to, and at the
// designed size again once the table is back to it.
TEST_F(ScaledTable, SideWindowsOpenAtTheTablesScale) {
    AboutBox about(&window);
    const qreal designedPoints = about.font().pointSizeF();
    ResizeFelt({1272, 922});
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(about.size(), TwipsSize(5460, 2730) * 2);
    EXPECT_EQ(about.font().pointSizeF(), designedPoints * 2);
    about.hide();
    ResizeFelt({636, 461});
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(about.size(), TwipsSize(5460, 2730));
    EXPECT_EQ(about.font().pointSizeF(), designedPoints);
}

// The lobby and the news belong to no window; they and their dialogs open at
// the table's scale.
TEST_F(ScaledTable, WindowsOfTheirOwnOpenAtTheTablesScale) {
    NewsWindow news;
    const QSize newsDesigned = news.size();
    MemorySettingsStore store;
    LobbyWindow lobby(LobbySettings{}, LobbyTable{}, SteadyClock(), store);
    const QRect roomDesigned = lobby.RoomButton()->geometry();
    const qreal designedPoints = lobby.RoomButton()->font().pointSizeF();
    const QSize areaDesigned = lobby.centralWidget()->size();
    ResizeFelt({795, 577});  // a scale of 1.25, at which both fit the test's screen
    news.show();
    lobby.show();
    QApplication::processEvents();
    EXPECT_EQ(news.size(), newsDesigned * 1.25);
    EXPECT_EQ(news.Viewer()->height(), news.height() - Px(300) * 1.25);  // the status line grows
    EXPECT_EQ(lobby.RoomButton()->geometry(),
              QRect(roomDesigned.topLeft() * 1.25, roomDesigned.size() * 1.25));
    EXPECT_EQ(lobby.RoomButton()->font().pointSizeF(), designedPoints * 1.25);
    EXPECT_EQ(lobby.centralWidget()->width(), qRound(areaDesigned.width() * 1.25));
    EXPECT_GE(lobby.centralWidget()->height(), qRound(areaDesigned.height() * 1.25));
    QDialog question(&lobby);
    question.setFixedSize(300, 100);
    question.show();
    EXPECT_EQ(question.size(), QSize(375, 125));
}

// However large the table has grown, every side window opens with its title
// bar and frame on the screen, and no larger than the screen.
TEST_F(ScaledTable, SideWindowsOpenWhollyOnTheScreen) {
    NewsWindow news;
    MemorySettingsStore store;
    LobbyWindow lobby(LobbySettings{}, LobbyTable{}, SteadyClock(), store);
    AboutBox about(&window);
    HelpViewer help(&window);
    for (const double factor : {1.0, 2.8}) {
        ResizeFelt({static_cast<int>(636 * factor), static_cast<int>(461 * factor)});
        for (QWidget* side : std::initializer_list<QWidget*>{&news, &lobby, &about, &help}) {
            side->move(0, 0);  // where the title bar would be off the screen
            side->show();
            QApplication::processEvents();
            EXPECT_TRUE(side->screen()->availableGeometry().contains(side->frameGeometry()))
                << side->metaObject()->className() << " at " << factor;
            side->hide();
        }
    }
}

TEST(OnScreen, AWindowMovesInFromTheEdgesAndShrinksToTheScreen) {
    const QRect screen(0, 0, 800, 600);
    const QMargins frame(4, 32, 4, 4);
    const struct {
        QRect wanted;
        QRect placed;
    } cases[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}},  // already on the screen
        {{0, 0, 300, 200}, {4, 32, 300, 200}},         // title bar above the top
        {{700, 500, 300, 200}, {496, 396, 300, 200}},  // past the right and bottom edges
        {{50, 50, 1000, 900}, {4, 32, 792, 564}},      // larger than the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnScreen(c.wanted, screen, frame), c.placed) << c.wanted.x();
}

TEST(WindowPlace, FirstOpensAtTwoThirdsOfTheScreenInTheTablesShape) {
    const MemorySettingsStore nothing;
    const WindowPlace place = OpeningPlace(nothing, {0, 0, 1920, 1200}, {636, 417}, 30);
    EXPECT_EQ(place.Geometry.height(), 800);
    EXPECT_EQ(place.Geometry.width(), 1174);  // 636 * (800 - 30) / 417
    EXPECT_EQ(place.Geometry.center(), QRect(0, 0, 1920, 1200).center());
    EXPECT_FALSE(place.Maximised);
    const WindowPlace small = OpeningPlace(nothing, {0, 0, 640, 480}, {636, 417}, 30);
    EXPECT_EQ(small.Geometry.size(), QSize(636, 447));
}

TEST(WindowPlace, OpensWhereItWasKept) {
    struct Case {
        WindowPlace kept;
        QRect opens;
    };
    const QRect screen(0, 0, 1920, 1200);
    const Case cases[] = {
        {{{100, 80, 1300, 900}, true}, {100, 80, 1300, 900}},
        {{{100, 80, 1300, 900}, false}, {100, 80, 1300, 900}},
        {{{10, 20, 300, 200}, false}, {10, 20, 636, 447}},        // below the smallest size
        {{{5000, 80, 1300, 900}, false}, {373, 200, 1174, 800}},  // off the screen
    };
    for (const Case& c : cases) {
        MemorySettingsStore settings;
        RememberPlace(settings, c.kept);
        const WindowPlace place = OpeningPlace(settings, screen, {636, 417}, 30);
        EXPECT_EQ(place.Geometry, c.opens);
        EXPECT_EQ(place.Maximised, c.kept.Maximised);
    }
}

TEST(WindowPlace, TheTableWindowKeepsItsPlaceBetweenRuns) {
    MemorySettingsStore settings;
    CardPictures pictures;
    SoundPlayer sounds;
    const QRect moved(40, 30, 700, 500);
    {
        FormMain window(pictures, sounds);
        window.KeepPlaceIn(settings);
        window.show();
        window.setGeometry(moved);
        QApplication::processEvents();
        window.close();
    }
    FormMain again(pictures, sounds);
    again.KeepPlaceIn(settings);
    EXPECT_EQ(again.geometry(), moved);
    EXPECT_EQ(settings.Read("Grovane", "TableWindow", "Width"), "700");
}

}  // namespace
}  // namespace trumbello
