// The people at a table as its window draws them: the kind of player in each
// seat, the connection indicator, the spectator eye with its list, and the
// hand a spectator watches.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <array>
#include <map>
#include <vector>

#include "engine/game_state.h"
#include "qt/controls.h"
#include "table/card_image.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/icon_image.h"
#include "table/sound_player.h"
#include "table/table_icons.h"

namespace trumbello {
namespace {

using testing_support::Control;

class TablePeople : public testing::Test {
  protected:
    TablePeople() {
        sounds.SetEnabled(false);
        window.Attach(state);
        window.show();
    }

    IconImage& KindIcon(int position) {
        return Control<IconImage>(window, QString("PlayerType%1").arg(position));
    }
    // The icon shown at a position; None when it is hidden.
    TableIcon ShownKind(int position) {
        IconImage& icon = KindIcon(position);
        return icon.isVisible() ? icon.Icon() : TableIcon::None;
    }
    // What the eye's list shows while a button is held on the eye; whether it
    // is gone once the button comes up.
    QString EyeList(bool* closedAfter = nullptr) {
        IconImage& eye = Control<IconImage>(window, "Kibitz");
        QLabel& list = Control<QLabel>(window, "EyeClick");
        QTest::mousePress(&eye, Qt::LeftButton);
        const QString shown = list.isVisible() ? list.text() : QString("(hidden)");
        QTest::mouseRelease(&eye, Qt::LeftButton);
        if (closedAfter != nullptr) *closedAfter = !list.isVisible() && list.text().isEmpty();
        return shown;
    }
    void Seat(int seat, const char* name, SeatKind kind) {
        state.Seats[static_cast<std::size_t>(seat)].Name = name;
        state.Seats[static_cast<std::size_t>(seat)].Kind = kind;
    }

    CardPictures pictures;
    SoundPlayer sounds;
    FormMain window{pictures, sounds};
    GameState state;
};

TEST_F(TablePeople, EachOtherSeatShowsItsKindWhereverItIsDrawn) {
    state.MySeat = 1;
    window.ShowTableFromSeat(1);
    window.ShowPlayerKind(1, SeatKind::Human);
    window.ShowPlayerKind(2, SeatKind::Human);
    window.ShowPlayerKind(3, SeatKind::Computer);
    window.ShowPlayerKind(4, SeatKind::Free);
    EXPECT_EQ(ShownKind(2), TableIcon::Human);     // seat 2 at the top
    EXPECT_EQ(ShownKind(3), TableIcon::Computer);  // seat 3 on the left
    EXPECT_EQ(ShownKind(4), TableIcon::None);      // a seat of no known kind

    // A client in seat 3: seat 1 on the right, seat 2 on the left, seat 4 on top.
    state.MySeat = 3;
    window.ShowPlayerKind(4, SeatKind::Computer);
    window.ShowTableFromSeat(3);
    EXPECT_EQ(ShownKind(4), TableIcon::Human);
    EXPECT_EQ(ShownKind(3), TableIcon::Human);
    EXPECT_EQ(ShownKind(2), TableIcon::Computer);

    window.ResetTableView();
    for (int position = 2; position <= 4; ++position)
        EXPECT_EQ(ShownKind(position), TableIcon::None);
}

// A long name or bid line never runs under the seat's kind icon.
TEST_F(TablePeople, NamesAndBidLinesKeepClearOfTheKindIcons) {
    for (int seat = 1; seat <= 4; ++seat) {
        window.ShowSeatName(seat, "wwwwwwww");
        window.SetBidLabel(seat, "Bid:TEN for 200 Caught:13");
        window.ShowPlayerKind(seat, SeatKind::Computer);
    }
    for (int position = 2; position <= 4; ++position) {
        const QRect icon = KindIcon(position).geometry();
        EXPECT_FALSE(icon.intersects(window.SeatName(position)->geometry())) << position;
        EXPECT_FALSE(icon.intersects(window.BidLine(position)->geometry())) << position;
    }
}

TEST_F(TablePeople, ExactlyOneConnectionPictureShows) {
    IconImage& connected = Control<IconImage>(window, "ConnectedPicture");
    IconImage& notConnected = Control<IconImage>(window, "NotConnectedPicture");
    EXPECT_TRUE(notConnected.isVisible());
    EXPECT_FALSE(connected.isVisible());
    window.ShowConnectionIndicator(true);
    EXPECT_TRUE(connected.isVisible());
    EXPECT_FALSE(notConnected.isVisible());
    window.ResetTableView();  // the table's reset leaves the connection as it is
    EXPECT_TRUE(connected.isVisible());
    window.ShowConnectionIndicator(false);
    EXPECT_TRUE(notConnected.isVisible());
    EXPECT_FALSE(connected.isVisible());
}

TEST_F(TablePeople, TheEyeListsTheHumanSpectatorsWhileItIsPressed) {
    IconImage& eye = Control<IconImage>(window, "Kibitz");
    EXPECT_FALSE(eye.isVisible());
    window.ShowSpectatorIcon(true);
    EXPECT_TRUE(eye.isVisible());
    EXPECT_EQ(EyeList(), "No spectators.");

    Seat(5, "eve", SeatKind::Human);
    Seat(6, "Number5", SeatKind::Computer);
    Seat(9, "zed", SeatKind::Human);
    Seat(2, "bob", SeatKind::Human);
    EXPECT_EQ(EyeList(), "No spectators.");  // before the host's game, nobody watches yet
    state.GameStarted = true;
    bool closed = false;
    EXPECT_EQ(EyeList(&closed), "eve\nzed");
    EXPECT_TRUE(closed);

    state.GameStarted = false;
    state.Client.Phase = ClientState::Seated;  // a client knows its spectators from "WATCHON"
    EXPECT_EQ(EyeList(), "eve\nzed");

    window.ShowSpectatorIcon(false);
    EXPECT_FALSE(eye.isVisible());
    window.ShowSpectatorIcon(true);
    window.ResetTableView();
    EXPECT_FALSE(eye.isVisible());
}

// The slots of the hand row that show a card, and what each shows.
std::map<int, int> Shown(const FormMain& window) {
    std::map<int, int> shown;
    for (int slot = 0; slot < kHandSize; ++slot) {
        const CardImage& image = *window.HandImage(slot);
        EXPECT_FALSE(image.isEnabled()) << slot;
        if (image.isVisible()) shown[slot] = image.Picture();
    }
    return shown;
}

TEST_F(TablePeople, ASpectatorSeesTheWatchedCardsGoAsTheyArePlayed) {
    state.MySeat = 5;
    state.Stage = HandStage::Tricks(2);  // two tricks taken: the watched seat played two cards
    std::array<Card, kHandSize> watched{};
    watched.fill(kGoneCard);
    watched[0] = 14;
    watched[5] = 53;
    watched[7] = 20;
    window.ShowWatchedHand(watched);
    EXPECT_EQ(Shown(window), (std::map<int, int>{{0, 14}, {5, 53}, {7, 20}}));

    state.Client.PlayedCards.set(53);  // played in the trick under way
    window.ShowHand();
    EXPECT_EQ(Shown(window), (std::map<int, int>{{0, 14}, {7, 20}}));
}

TEST_F(TablePeople, AHiddenWatchedHandShowsABackForEachCardStillHeld) {
    state.MySeat = 5;
    std::array<Card, kHandSize> hidden{};
    hidden.fill(kGoneCard);
    window.ShowWatchedHand(hidden);
    const int back = state.CardBackImage;
    EXPECT_EQ(Shown(window).size(), 13u);
    state.Stage = HandStage::Tricks(11);
    window.ShowHand();
    EXPECT_EQ(Shown(window), (std::map<int, int>{{0, back}, {1, back}}));
    state.Stage = HandStage::Tricks(13);  // the hand is over
    window.ShowHand();
    EXPECT_TRUE(Shown(window).empty());
}

// Each picture is drawn, and the two kinds of player can be told apart.
TEST(TableIcons, EveryIconDrawsSomethingOfItsOwn) {
    const auto drawn = [](TableIcon icon) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintTableIcon(painter, QRectF(0, 0, 40, 40), icon);
        return image;
    };
    const QImage empty = drawn(TableIcon::None);
    std::vector<QImage> seen;
    for (const TableIcon icon : {TableIcon::Eye, TableIcon::Connected, TableIcon::NotConnected,
                                 TableIcon::Human, TableIcon::Computer}) {
        const QImage image = drawn(icon);
        EXPECT_NE(image, empty) << static_cast<int>(icon);
        for (const QImage& other : seen) EXPECT_NE(image, other) << static_cast<int>(icon);
        seen.push_back(image);
    }
}

}  // namespace
}  // namespace trumbello
