/*
 * Tests the dialog in which the host divides the joined players into a Blue and a Red team. The
 * fixture drives it with real mouse clicks: a click selects a name in one of three lists, then a
 * numbered arrow moves it, and the lists are read back as plain names. The remaining tests run the
 * dialog through its blocking Choose call, where the gestures have to be prepared beforehand
 * because the call returns only once the window has ended. Throughout, the host is fixed on Blue
 * with room for one partner, Red takes two, and the candidates stay sorted while the window is in
 * use.
 */
#include "table/select_players_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "qt/modal_answer.h"
#include "ui/twips.h"
#include "ui/window_scale.h"

namespace trumbello {
namespace {

using testing_support::ModalAnswer;
using Names = QStringList;

struct MainWindow : QWidget {
    // Placed away from the screen's corner, so a dialog positioned relative to it can be told from
    // one put at a fixed place.
    MainWindow() {
        move(100, 50);
        resize(600, 400);
        show();
    }
};

// The window with bob, ann, cy and dan to choose from and nothing proposed,
// shown beside a main window, and the gestures of the host on it.
class SelectPlayersTest : public ::testing::Test {
  protected:
    // The names are passed out of order on purpose, since the window has to sort them. The main
    // window is declared before the dialog it is the parent of, so the dialog is destroyed first
    // and is not deleted a second time by its parent.
    SelectPlayersTest() : window({"dan", "bob", "cy", "ann"}, "host", {}, &main) { window.show(); }

    QListWidget* List(const char* name) {
        return window.findChild<QListWidget*>(QString::fromLatin1(name));
    }
    // A list that was not found reads as empty, so a wrong name shows up as a failed comparison
    // and not as a crash.
    static Names Entries(const QListWidget* list) {
        Names names;
        for (int row = 0; list != nullptr && row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }
    // Clicks the entry `name` of the list, then arrow `n`.
    void Move(const char* listName, const char* name, int n) {
        // A name that is not in the list is passed over without a failure, and the arrow is still
        // clicked with whatever is selected at that moment.
        QListWidget* list = List(listName);
        if (list != nullptr) {
            const auto items = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
            if (!items.isEmpty()) {
                // The entries are painted on the viewport and visualItemRect is given in its
                // coordinates, so the click has to go there and not to the list widget itself.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(items.first()).center());
            }
        }
        ClickArrow(n);
    }
    void ClickArrow(int n) {
        // Arrow 0 moves a candidate to Blue and 1 moves one back; 2 and 3 do the same for Red.
        auto* arrow = window.findChild<QToolButton*>(QStringLiteral("Image1_%1").arg(n));
        if (arrow != nullptr) QTest::mouseClick(arrow, Qt::LeftButton);
    }
    Names Candidates() { return Entries(List("List1")); }
    Names Blue() { return Entries(List("List2")); }
    Names Red() { return Entries(List("List3")); }

    MainWindow main;
    SelectPlayersWindow window;
};

TEST_F(SelectPlayersTest, OpensWithSortedCandidatesAndTheHostOnBlueBesideTheMainWindow) {
    ASSERT_NE(List("List1"), nullptr);
    ASSERT_NE(List("List2"), nullptr);
    ASSERT_NE(List("List3"), nullptr);
    for (int n = 0; n < 4; ++n) {
        auto* arrow = window.findChild<QToolButton*>(QStringLiteral("Image1_%1").arg(n));
        ASSERT_NE(arrow, nullptr);
        EXPECT_FALSE(arrow->icon().isNull());
    }
    EXPECT_EQ(Candidates(), (Names{"ann", "bob", "cy", "dan"}));
    EXPECT_EQ(Blue(), Names{"host"});
    EXPECT_TRUE(Red().isEmpty());
    EXPECT_EQ(window.pos(), main.pos() + TwipsPoint(2100, 1100));
    Names captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains("Blue Team"));
    EXPECT_TRUE(captions.contains("Red Team"));
    EXPECT_TRUE(captions.contains(
        "Please select the players you wish to play in this game and which team they will be "
        "playing on.  Highlight the name and click the appropriate arrow to move them to or from "
        "a team."));
}

TEST_F(SelectPlayersTest, BlueTakesOnePartnerAndNeverGivesUpTheHost) {
    ClickArrow(0);  // nothing selected
    EXPECT_EQ(Blue(), Names{"host"});
    Move("List2", "host", 1);  // the host alone
    EXPECT_EQ(Blue(), Names{"host"});

    Move("List1", "cy", 0);
    EXPECT_EQ(Blue(), (Names{"host", "cy"}));
    Move("List1", "ann", 0);  // Blue is full
    EXPECT_EQ(Blue(), (Names{"host", "cy"}));
    // The refused name must stay among the candidates and not get lost between the lists.
    EXPECT_EQ(Candidates(), (Names{"ann", "bob", "dan"}));
    Move("List2", "host", 1);
    EXPECT_EQ(Blue(), (Names{"host", "cy"}));

    Move("List2", "cy", 1);
    EXPECT_EQ(Blue(), Names{"host"});
    // "cy" returns to its sorted place between "bob" and "dan", not to the end.
    EXPECT_EQ(Candidates(), (Names{"ann", "bob", "cy", "dan"}));
}

TEST_F(SelectPlayersTest, RedTakesTwoInTheOrderPickedAndGivesThemBack) {
    Move("List1", "dan", 2);
    Move("List1", "ann", 2);
    Move("List1", "bob", 2);  // Red is full
    // Red keeps the order of picking, so "dan" stays before "ann"; the candidates, in contrast,
    // are sorted.
    EXPECT_EQ(Red(), (Names{"dan", "ann"}));
    EXPECT_EQ(Candidates(), (Names{"bob", "cy"}));

    Move("List3", "dan", 3);
    EXPECT_EQ(Red(), Names{"ann"});
    EXPECT_EQ(Candidates(), (Names{"bob", "cy", "dan"}));
    ClickArrow(3);  // nothing selected any more
    EXPECT_EQ(Red(), Names{"ann"});
}

TEST_F(SelectPlayersTest, OnlyOkClosesIt) {
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    // A request to close is refused as well, so the host cannot leave the window without
    // confirming the teams.
    window.close();
    EXPECT_TRUE(window.isVisible());

    // The arrows are tool buttons, so a search for a push button does not find them.
    auto* ok = window.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// Runs the window as the game start does, `gestures` working on it once it
// waits; a later timer ends a window the gestures could not close, so the
// test cannot hang.
SelectPlayersChoice ChooseWith(const std::vector<std::string>& candidates,
                               const std::function<void(SelectPlayersWindow&)>& gestures) {
    QWidget main;
    main.show();
    // Must exist before Choose is called, which blocks until the window ends.
    const ModalAnswer<SelectPlayersWindow> answer(gestures);
    const SelectPlayersChoice choice = SelectPlayersWindow::Choose(candidates, "host", &main);
    EXPECT_EQ(answer.Failure(), "");
    return choice;
}

void PressOk(SelectPlayersWindow& window) {
    if (auto* ok = window.findChild<QPushButton*>()) ok->click();
}

// The explanation above the lists is whole, at the designed size and grown
// with a large table.
TEST_F(SelectPlayersTest, TheExplanationFitsItsPlaceAtEveryScale) {
    for (const double factor : {1.0, 2.8}) {
        ShowWindowAtScale(&window, TableScale(factor));
        const auto* explanation = window.findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(explanation, nullptr);
        const QRect box = explanation->contentsRect();
        // The text is wrapped to the width of the box and can only grow downwards, so comparing
        // heights is enough to show that nothing is cut off.
        const QRect needed =
            explanation->fontMetrics().boundingRect(box, Qt::TextWordWrap, explanation->text());
        EXPECT_LE(needed.height(), box.height()) << "at scale " << factor;
    }
}

// People come first among the candidates, in the order they joined; OK at
// once seats them.
TEST(SelectPlayersWindow, OkAtOnceKeepsTheProposedCandidatesInTheirOrder) {
    // The first candidate becomes the host's partner and the next two at most go to Red. With five
    // candidates, "zoe" joins Blue, "ann" and "bob" form Red, and "cy" and "R2D2" are left out.
    // The last case has two players of the same name, who must be seated as two entries and not
    // merged into one.
    const struct {
        std::vector<std::string> candidates;
        SelectPlayersChoice proposed;
    } cases[] = {
        {{"zoe"}, {"zoe", {}}},
        {{"zoe", "ann"}, {"zoe", {"ann"}}},
        {{"zoe", "ann", "Sprocket"}, {"zoe", {"ann", "Sprocket"}}},
        {{"zoe", "ann", "bob", "cy", "R2D2"}, {"zoe", {"ann", "bob"}}},
        {{"noname", "noname"}, {"noname", {"noname"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseWith(c.candidates, PressOk), c.proposed) << c.candidates.size();
    }
}

// The proposal is "cy" for Blue and "bob", "dan" for Red, which leaves "ann" as the only
// candidate. Sending "bob" back makes the candidates "ann", "bob"; moving the first of them over
// gives Red "dan", "ann".
TEST(SelectPlayersWindow, ChooseGivesTheTeamsOkConfirmed) {
    const auto gestures = [](SelectPlayersWindow& window) {
        auto* candidates = window.findChild<QListWidget*>(QStringLiteral("List1"));
        auto* red = window.findChild<QListWidget*>(QStringLiteral("List3"));
        auto* toRed = window.findChild<QToolButton*>(QStringLiteral("Image1_2"));
        auto* back = window.findChild<QToolButton*>(QStringLiteral("Image1_3"));
        // Returning here leaves the window open without an answer, which the later timer then
        // ends.
        if (candidates == nullptr || red == nullptr || toRed == nullptr || back == nullptr) return;
        red->item(0)->setSelected(true);  // "bob", proposed first for Red
        back->click();
        candidates->item(0)->setSelected(true);  // "ann", the first in order
        toRed->click();
        PressOk(window);
    };
    EXPECT_EQ(ChooseWith({"cy", "bob", "dan", "ann"}, gestures),
              (SelectPlayersChoice{"cy", {"dan", "ann"}}));
}

}  // namespace
}  // namespace trumbello
