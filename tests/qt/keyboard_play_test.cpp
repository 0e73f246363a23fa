// The table played from the keyboard and the feedback it gives: a hand bid
// and played with keys only, refusals on the status line, double-clicks, the
// lit plate of the seat whose turn it is, the marks of the last trick and the
// names screen readers read.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <set>

#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "qt/controls.h"
#include "qt/solo_table.h"
#include "support/table_fixture.h"
#include "support/test_rules.h"
#include "table/card_image.h"
#include "table/form_main.h"
#include "table/play_feedback.h"
#include "table/seat_view.h"
#include "table/table_shape.h"

namespace trumbello {
namespace {

using testing_support::Control;
using Tag = FormMain::CardTag;
using testing_support::SoloTable;

class KeyboardTable : public testing::Test, public SoloTable {
  protected:
    KeyboardTable() : SoloTable(4242) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A key pressed where the keyboard focus is, as a person types it.
    static void Key(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    static void Key(char key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // "Start" reached with Tab and pressed with Space.
    void StartByKeys() {
        for (int i = 0; i < 40 && Focus() != &Control<QPushButton>(window, "startButton"); ++i)
            Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), &Control<QPushButton>(window, "startButton"));
        Key(Qt::Key_Space);
        Settle();
    }

    // Enter shows the cards, a number key chooses the bid, Enter bids it.
    void BidByKeys(char number) {
        ASSERT_EQ(Focus(), &Control<QPushButton>(window, "showCardsButton"));
        Key(Qt::Key_Return);
        EXPECT_EQ(window.Tag(0), Tag::InHand);
        ASSERT_EQ(Focus(), &Control<QPushButton>(window, "bidButton"));
        Key(number);
        EXPECT_EQ(Control<QComboBox>(window).currentText(), QString(number));
        Key(Qt::Key_Return);
        EXPECT_EQ(state.Tally[1].Bid, std::string(1, number));
        Settle();
    }

    int FirstLegalSlot() const {
        for (int slot = 0; slot < 13; ++slot) {
            const Card card = state.Hands[1][slot];
            if (card > 0 && IsLegalCard(state, card)) return slot;
        }
        return -1;
    }

    // Home, then Right until the highlight reaches `slot`.
    void HighlightByKeys(int slot) {
        Key(Qt::Key_Home);
        for (int i = 0; i < 13 && window.HighlightedSlot() != slot; ++i) Key(Qt::Key_Right);
        ASSERT_EQ(window.HighlightedSlot(), slot);
        ASSERT_EQ(Focus(), window.HandImage(slot));
    }

    // The card the highlight passes to when the one in `slot` leaves the hand.
    int NeighbourOf(int slot) const {
        auto inHand = [&](int s) {
            return window.Tag(s) == Tag::InHand || window.Tag(s) == Tag::Selected;
        };
        for (int s = slot + 1; s < 13; ++s)
            if (inHand(s)) return s;
        for (int s = slot - 1; s >= 0; --s)
            if (inHand(s)) return s;
        return -1;
    }
};

// A whole hand against three computer players without the mouse: the hand
// takes the focus at each turn, the highlight moves to a legal card and
// passes to a neighbour once that card is played.
TEST_F(KeyboardTable, BidsAndPlaysAWholeHandWithKeysOnly) {
    StartByKeys();
    BidByKeys('3');
    int played = 0;
    for (int step = 0; step < 200 && played < 13; ++step) {
        Settle();
        if (!state.LocalTurn) continue;
        ASSERT_NE(qobject_cast<CardImage*>(Focus()), nullptr) << "the hand has the focus";
        const int slot = FirstLegalSlot();
        ASSERT_GE(slot, 0);
        const Card card = state.Hands[1][slot];
        HighlightByKeys(slot);
        if (played % 2 == 1) {  // raised with Space first, as some players do
            Key(Qt::Key_Space);
            EXPECT_EQ(window.Tag(slot), Tag::Selected);
        }
        const int neighbour = NeighbourOf(slot);
        Key(Qt::Key_Return);
        EXPECT_EQ(window.Tag(slot), Tag::Played);
        EXPECT_TRUE(state.TrickCards[1] == card || state.LastTrick[1] == card);
        if (neighbour >= 0) {
            EXPECT_EQ(window.HighlightedSlot(), neighbour);
            EXPECT_EQ(Focus(), window.HandImage(neighbour));
        }
        ++played;
    }
    EXPECT_EQ(played, 13);
    Settle();
    int tricks = 0;
    for (int seat = 1; seat <= 4; ++seat) tricks += state.Tally[seat].Caught;
    EXPECT_TRUE(tricks == 13 || state.Stage.IsBidding()) << "the hand was scored";
}

// Digits typed in quick succession choose 10 to 13; one that makes no bid
// with the digit before starts again.
TEST_F(KeyboardTable, TwoDigitsChooseATwoDigitBid) {
    StartByKeys();
    Key(Qt::Key_Return);  // Show Cards
    const auto& list = Control<QComboBox>(window);
    Key('1');
    EXPECT_EQ(list.currentText(), "1");
    Key('3');
    EXPECT_EQ(list.currentText(), "13");
    Key('4');
    EXPECT_EQ(list.currentText(), "4");
    Key(Qt::Key_Return);
    EXPECT_EQ(state.Tally[1].Bid, "4");
}

// H still asks for a hint with the hand focused, and Enter plays the card it raised.
TEST_F(KeyboardTable, HintKeyRaisesACardThatEnterPlays) {
    StartByKeys();
    BidByKeys('4');
    ASSERT_TRUE(state.LocalTurn || (Settle(), state.LocalTurn));
    Key('h');
    Settle();  // the hint comes from the Expert's worker
    QList<int> raised;
    for (int slot = 0; slot < 13; ++slot) {
        if (window.Tag(slot) == Tag::Selected) raised.append(slot);
    }
    ASSERT_EQ(raised.size(), 1);
    EXPECT_EQ(window.HighlightedSlot(), raised.front());
    const Card card = state.Hands[1][raised.front()];
    Key(Qt::Key_Return);
    EXPECT_EQ(state.TrickCards[1], card);
}

// A chat line being typed keeps the focus when the turn comes, and keys the
// chat leaves alone (Enter in the who list) do not play a card.
TEST_F(KeyboardTable, TheChatKeepsItsKeys) {
    StartByKeys();
    BidByKeys('3');
    auto& entry = Control<QLineEdit>(window);
    QTest::mouseClick(&entry, Qt::LeftButton);
    entry.setFocus();
    QTest::keyClicks(nullptr, "hi 4");
    Settle();
    ASSERT_TRUE(state.LocalTurn);
    EXPECT_EQ(Focus(), &entry);
    EXPECT_EQ(entry.text(), "hi 4");
    auto& who = Control<QListWidget>(window);
    who.setFocus();
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_TRUE(state.LocalTurn) << "no card was played";
    for (int slot = 0; slot < 13; ++slot) EXPECT_EQ(window.Tag(slot), Tag::InHand);
}

// Cards the rules refuse stay in the hand and the status line says why,
// whether Enter, a double-click or "Play" chose them.
TEST_F(KeyboardTable, ARefusedCardSaysWhyOnTheStatusLine) {
    StartByKeys();
    BidByKeys('3');
    bool refused = false;
    for (int step = 0; step < 200 && !refused && !state.Stage.HandOver(); ++step) {
        Settle();
        if (!state.LocalTurn) continue;
        for (int slot = 0; slot < 13 && !refused; ++slot) {
            const QString why = CardRefusal(state, slot);
            if (why.isEmpty()) continue;
            const Card card = state.Hands[1][slot];
            HighlightByKeys(slot);
            Key(Qt::Key_Return);
            EXPECT_EQ(window.StatusText(), why);
            EXPECT_TRUE(why == "Spades have not been broken" ||
                        why.startsWith("Follow suit: you hold a "));
            QTest::mouseDClick(window.HandImage(slot), Qt::LeftButton);
            QTest::mouseClick(&Control<QPushButton>(window, "playButton"), Qt::LeftButton);
            EXPECT_EQ(state.Hands[1][slot], card) << "still in the hand";
            EXPECT_NE(window.Tag(slot), Tag::Played);
            refused = true;
        }
        if (refused) break;
        const int slot = FirstLegalSlot();
        HighlightByKeys(slot);
        Key(Qt::Key_Return);
        EXPECT_TRUE(window.StatusText().isEmpty()) << "a card played clears the line";
    }
    EXPECT_TRUE(refused) << "no refusal came up in this deal";
}

// A real double-click is a press, a release and the double-click itself: the
// press lowers a card that was raised, and the card is played all the same.
TEST_F(KeyboardTable, ADoubleClickPlaysARaisedOrALoweredCard) {
    StartByKeys();
    BidByKeys('3');
    for (const bool raisedFirst : {true, false}) {
        Settle();
        ASSERT_TRUE(state.LocalTurn);
        const int slot = FirstLegalSlot();
        const Card card = state.Hands[1][slot];
        CardImage* image = window.HandImage(slot);
        if (raisedFirst) QTest::mouseClick(image, Qt::LeftButton);
        QTest::mouseClick(image, Qt::LeftButton);
        QTest::mouseDClick(image, Qt::LeftButton);
        EXPECT_EQ(window.Tag(slot), Tag::Played) << raisedFirst;
        EXPECT_TRUE(state.TrickCards[1] == card || state.LastTrick[1] == card);
    }
}

// Between any two steps of the event loop the lit plate is the seat whose turn
// it is, and only that plate's name says so.
TEST_F(KeyboardTable, ThePlateOfTheSeatToActIsLit) {
    EXPECT_EQ(window.TurnPlate(), 0);
    StartByKeys();
    EXPECT_EQ(window.TurnPlate(), 1);  // the local player bids first
    EXPECT_TRUE(window.SeatPlate(1)->accessibleName().endsWith(", to play"));
    BidByKeys('3');
    std::set<int> lit;
    for (int i = 0; i < 20000 && state.Stage.TricksTaken() < 2; ++i) {
        QCoreApplication::processEvents();
        EXPECT_EQ(window.TurnPlate(), TurnSeat(state));
        if (window.TurnPlate() > 0) lit.insert(window.TurnPlate());
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(window.SeatPlate(p)->accessibleName().endsWith(", to play"),
                      p == window.TurnPlate());
        }
        if (session.Idle() && state.LocalTurn) {
            HighlightByKeys(FirstLegalSlot());
            Key(Qt::Key_Return);
        }
    }
    // A computer seat that acts at once is lit only while its pass runs.
    EXPECT_TRUE(lit.count(1) == 1 && lit.size() >= 2);
}

// "Last Trick" writes "led" and "won" on the cards of the trick before, and
// "Done" takes the marks away.
TEST_F(KeyboardTable, LastTrickMarksWhoLedAndWhoWon) {
    StartByKeys();
    BidByKeys('3');
    ASSERT_TRUE(state.LocalTurn);
    const int leader = state.TrickLeader;
    HighlightByKeys(FirstLegalSlot());
    Key(Qt::Key_Return);
    Settle();
    ASSERT_GE(state.Stage.TricksTaken(), 1);
    const int winner = state.TrickLeader;
    QPushButton* lastTrick = &Control<QPushButton>(window, "lastTrickButton");
    QTest::mouseClick(lastTrick, Qt::LeftButton);
    for (int seat = 1; seat <= 4; ++seat) {
        QStringList marks;
        if (seat == leader) marks.append("led");
        if (seat == winner) marks.append("won");
        const CardImage* holder = window.Holder(seat);
        EXPECT_EQ(holder->Badge(), marks.join(", ")) << seat;
        EXPECT_EQ(holder->accessibleName(), CardName(state.LastTrick[seat]) +
                                                (marks.isEmpty() ? "" : ", " + marks.join(", ")));
    }
    QTest::mouseClick(lastTrick, Qt::LeftButton);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_TRUE(window.Holder(seat)->Badge().isEmpty());
}

// Screen readers hear the cards by name, raised ones as raised, and the seats
// by side, player and bid line.
TEST_F(KeyboardTable, ControlsAreNamedForScreenReaders) {
    StartByKeys();
    for (int slot = 0; slot < 13; ++slot)
        EXPECT_EQ(window.HandImage(slot)->accessibleName(), "face-down card");
    EXPECT_EQ(window.SeatPlate(1)->accessibleName(), "South: tester, Bid:? Caught:0, to play");
    EXPECT_EQ(window.ScoreBox(0)->accessibleName(), "Blue score: 0");
    EXPECT_EQ(Control<QLineEdit>(window).accessibleName(), "Chat message");
    EXPECT_EQ(window.SeatPlate(3)->accessibleName(),
              QString::fromStdString("West: " + state.Seats[3].Name + ", Bid:? Caught:0"));
    BidByKeys('3');
    for (int slot = 0; slot < 13; ++slot) {
        const QString name = CardName(state.Hands[1][slot]);
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(window.HandImage(slot)->accessibleName(), name);
    }
    QTest::mouseClick(window.HandImage(4), Qt::LeftButton);
    EXPECT_TRUE(window.HandImage(4)->accessibleName().endsWith(", raised"));
    // What an assistive technology asks for, through Qt's accessibility interface.
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(window.HandImage(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->text(QAccessible::Name), window.HandImage(0)->accessibleName());
    EXPECT_EQ(Control<QComboBox>(window).accessibleName(), "Number of tricks to bid");
}

// The focused card carries an outline the program draws; other cards do not.
TEST_F(KeyboardTable, TheHighlightedCardIsOutlined) {
    StartByKeys();
    BidByKeys('3');
    ASSERT_TRUE(state.LocalTurn);
    HighlightByKeys(FirstLegalSlot());
    const int slot = window.HighlightedSlot();
    const int other = NeighbourOf(slot);
    ASSERT_GE(other, 0);
    auto edge = [&](int s) {
        const QImage picture = window.HandImage(s)->grab().toImage();
        return picture.pixelColor(picture.width() / 2, 1);
    };
    EXPECT_EQ(edge(slot), CardImage::OutlineColour());
    EXPECT_NE(edge(other), CardImage::OutlineColour());
}

// Passing from the keyboard: Space chooses, Enter refuses too few cards with
// the count wanted, passes the right number, and Enter again closes the
// received cards.
TEST_F(KeyboardTable, PassesWithKeysAndSaysHowManyToChoose) {
    prompts.rules = testing_support::TestRules(prompts.rules).Passing(2);
    StartByKeys();
    BidByKeys('3');
    ASSERT_TRUE(Control<QPushButton>(window, "passButton").isVisible());
    ASSERT_NE(qobject_cast<CardImage*>(Focus()), nullptr) << "the hand has the focus";
    HighlightByKeys(2);
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    EXPECT_EQ(window.StatusText(), "Choose 2 cards to pass");
    EXPECT_EQ(state.Stage, HandStage::Passing());
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    const Card first = state.Hands[1][2];
    const Card second = state.Hands[1][3];
    Key(Qt::Key_Return);
    Settle();
    EXPECT_TRUE(window.StatusText().isEmpty());
    EXPECT_EQ(state.ReceivedCards[2][1], first);
    EXPECT_EQ(state.ReceivedCards[2][2], second);
    ASSERT_TRUE(state.ReceivedShown);
    Key(Qt::Key_Return);
    Settle();
    EXPECT_FALSE(state.ReceivedShown);
}

}  // namespace
}  // namespace trumbello
