// A whole game against three computer players, played through the table
// window's own controls.

#include <gtest/gtest.h>

#include <set>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "qt/controls.h"
#include "qt/solo_table.h"
#include "stats/statistics_store.h"
#include "support/table_fixture.h"
#include "support/test_rules.h"
#include "table/card_image.h"
#include "table/form_main.h"
#include "table/seat_view.h"
#include "table/statistics_window.h"
#include "table/table_shape.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

using testing_support::Control;
using testing_support::SoloTable;

// Plays through the real widgets while reading the engine's state to decide what to do next and to
// check the outcome. The local player is seat 1, with seat 2 as partner. The helpers count the
// bids and cards they make, so a test can check them against each other at the end.
class SoloGame : public testing::Test, public SoloTable {
  protected:
    void Click(const QString& name) {
        QTest::mouseClick(&Control<QPushButton>(window, name), Qt::LeftButton);
    }

    // The low target keeps the game short. The rules are set before any test presses "Start", and
    // the check at the end of the whole game relies on the same 100.
    SoloGame() : SoloTable(12345) { prompts.rules.TargetScore = 100; }

    // Works only while the "show cards" button is up, that is, before the local player has looked
    // at the hand. A blind nil is offered just until then, so looking must turn the cards over and
    // take that button away together. The bid is 3 for every hand.
    void Bid() {
        QPushButton& showCards = Control<QPushButton>(window, "showCardsButton");
        ASSERT_TRUE(showCards.isVisible());
        EXPECT_EQ(window.Tag(0), FormMain::CardTag::FaceDown);
        EXPECT_TRUE(Control<QPushButton>(window, "blindNilButton").isVisible());
        QTest::mouseClick(&showCards, Qt::LeftButton);
        EXPECT_FALSE(Control<QPushButton>(window, "blindNilButton").isVisible());
        EXPECT_EQ(window.Tag(0), FormMain::CardTag::InHand);
        Control<QComboBox>(window).setCurrentText("3");
        QTest::mouseClick(&Control<QPushButton>(window, "bidButton"), Qt::LeftButton);
        EXPECT_FALSE(Control<QPushButton>(window, "bidButton").isVisible());
        ++bids;
    }

    // Plays the first legal card from the left. One click only selects it; the double click then
    // plays it. It is to be called only on the local player's turn, with the table at rest.
    void PlayOneCard() {
        const HandArray& hand = state.Hands[1];
        for (int slot = 0; slot < 13; ++slot) {
            // A slot with a value of zero or less holds no card to play, for instance after its
            // card has gone.
            if (hand[slot] <= 0 || !IsLegalCard(state, hand[slot])) continue;
            // Copied before the clicks, since `hand` refers to the live state and the slot changes
            // once the card is played.
            const Card card = hand[slot];
            CardImage* image = window.HandImage(slot);
            QTest::mouseClick(image, Qt::LeftButton);
            EXPECT_EQ(window.Tag(slot), FormMain::CardTag::Selected);
            QTest::mouseDClick(image, Qt::LeftButton);
            // If this card completes the trick, it may already have moved on to LastTrick, so
            // either place is right.
            EXPECT_EQ(state.LastTrick[1] == card || state.TrickCards[1] == card, true);
            EXPECT_EQ(window.Tag(slot), FormMain::CardTag::Played);
            ++cards;
            return;
        }
        FAIL() << "no legal card in the local hand";
    }

    QAction& StatisticsItem() {
        for (QAction* item : window.menuBar()->actions().front()->menu()->actions()) {
            if (item->objectName() == "statisticsAction") return *item;
        }
        // The function returns a reference and so has nothing to hand back when the item is
        // missing; throwing makes the test fail at once.
        throw std::runtime_error("no File > Statistics");
    }

    // Lets the table come to rest, then does the one thing it waits for: a bid or a card. The
    // limit of 2000 steps ends a game that gets stuck, and the caller sees that from RunState not
    // being Over.
    void PlayGame() {
        Click("startButton");
        for (int step = 0; step < 2000 && state.RunState == RunState::Running; ++step) {
            Settle();
            // The computers may have finished the game while the table settled, and then there is
            // nothing left to bid or play.
            if (state.RunState != RunState::Running) break;
            if (Control<QPushButton>(window, "showCardsButton").isVisible()) {
                Bid();
            } else if (state.LocalTurn) {
                PlayOneCard();
            }
        }
    }

    int bids = 0;
    int cards = 0;
};

TEST_F(SoloGame, PlaysAWholeGameWithTheMouse) {
    PlayGame();
    ASSERT_EQ(state.RunState, RunState::Over);
    EXPECT_TRUE(state.GameOver);
    EXPECT_GE(bids, 1);
    // One bid is made for each hand and each hand has 13 cards, so three hands would mean 39
    // cards. A missed or doubled play breaks the equation.
    EXPECT_EQ(cards, 13 * bids);
    const int blue = state.Tally[1].Score;
    const int red = state.Tally[3].Score;
    // A game ends when a side reaches 100 or falls below -250; the scores are read from seats 1
    // and 3, the lower seat of each team.
    EXPECT_TRUE(blue >= 100 || red >= 100 || blue < -250 || red < -250);
    EXPECT_EQ(window.ScoreBox(0)->Text(), QString::number(blue));
    EXPECT_EQ(window.ScoreBox(1)->Text(), QString::number(red));

    // The finished game is in the statistics, which File > Statistics shows.
    const PlayerStatistics counted = ReadStatistics(settings);
    EXPECT_EQ(counted.GamesWithPartners, 1);
    // The local player sits on Blue, so the win counts only if Blue is ahead.
    EXPECT_EQ(counted.WinsWithPartners, blue > red ? 1 : 0);
    EXPECT_EQ(counted.BestScore, blue);
    EXPECT_EQ(counted.GamesAlone, 0);
    StatisticsItem().trigger();
    auto* statistics = window.findChild<StatisticsWindow*>();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(Control<QLabel>(*statistics, "GamesWithPartners").text(), "1");
    statistics->close();

    // The game is over: "Start" begins the next one without asking.
    EXPECT_FALSE((Control<QPushButton>(window, "startButton").text() == "Re-Start"));
    Click("startButton");
    Settle();
    EXPECT_TRUE(prompts.questions.empty());
    // Starting another game must not change the figures: the finished game stays counted once.
    EXPECT_EQ(ReadStatistics(settings), counted);  // the new game counts once it ends
    EXPECT_EQ(state.RunState, RunState::Running);
    EXPECT_FALSE(state.GameOver);
    EXPECT_EQ(state.Tally[1].Score, 0);
    EXPECT_EQ(window.ScoreBox(0)->Text(), "0");
    EXPECT_TRUE((Control<QPushButton>(window, "startButton").text() == "Re-Start"));
}

QAction& FileItem(QWidget& window, const QString& name) {
    for (QAction* item : window.findChild<QMenuBar*>()->actions().front()->menu()->actions()) {
        if (item->objectName() == name) return *item;
    }
    throw std::runtime_error("no such File item");
}

// Ctrl+Z takes the card back with the computers' cards after it; the hand
// goes on from there, and the game counts apart in the statistics.
TEST_F(SoloGame, UndoTakesTheLastCardBackAndTheGameCountsApart) {
    Click("startButton");
    Settle();
    Bid();
    // A computer may lead the first trick, so the table is settled until the turn comes round to
    // the local player.
    for (int step = 0; step < 100 && !state.LocalTurn; ++step) Settle();
    ASSERT_TRUE(state.LocalTurn);
    // A copy, not a reference, so it still holds the hand as it was before the card is played.
    const HandArray held = state.Hands[1];
    PlayOneCard();
    Settle();
    // The hand has to differ here, or the comparison after the undo would prove nothing.
    ASSERT_NE(state.Hands[1], held);
    QAction& undo = FileItem(window, "undoAction");
    EXPECT_EQ(undo.shortcut(), QKeySequence("Ctrl+Z"));
    undo.trigger();
    Settle();
    // The arrays are compared slot by slot, so the card must return to the very slot it came from.
    EXPECT_EQ(state.Hands[1], held);
    EXPECT_TRUE(state.LocalTurn);
    for (int step = 0; step < 2000 && state.RunState == RunState::Running; ++step) {
        Settle();
        if (Control<QPushButton>(window, "showCardsButton").isVisible()) {
            Bid();
        } else if (state.LocalTurn) {
            PlayOneCard();
        }
    }
    ASSERT_TRUE(state.GameOver);
    const PlayerStatistics counted = ReadStatistics(settings);
    // A single undo is enough to move the whole game to its own count, and the ordinary count for
    // partners stays at zero.
    EXPECT_EQ(counted.GamesWithUndo, 1);
    EXPECT_EQ(counted.GamesWithPartners, 0);
}

// Passing two cards: clicks select up to two, the pass button sends them, the
// partner's two cards come back raised until "OK".
TEST_F(SoloGame, PassesCardsThroughTheWindow) {
    // Builds on the fixture's rules, so the low target remains, and is done before "Start" so that
    // the first hand already has a pass.
    prompts.rules = testing_support::TestRules(prompts.rules).Passing(2);
    Click("startButton");
    Settle();
    Bid();
    Settle();
    QPushButton* pass = &Control<QPushButton>(window, "passButton");
    ASSERT_TRUE(pass->isVisible());
    EXPECT_EQ(window.Holder(1)->Picture(), kPassingMarker);

    // The third click comes when two cards are already chosen and must have no effect.
    for (const int slot : {0, 5, 9}) QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
    EXPECT_EQ(window.Tag(0), FormMain::CardTag::Selected);
    EXPECT_EQ(window.Tag(5), FormMain::CardTag::Selected);
    EXPECT_EQ(window.Tag(9), FormMain::CardTag::InHand);  // two are enough
    EXPECT_EQ(window.HandImage(9)->y(), Px(3540));
    // Taking slot 5 back frees a place, which is why slot 9 can be chosen now though it was
    // refused before. A chosen card stands 300 twips higher, at 3240 in place of 3540.
    QTest::mouseClick(window.HandImage(5), Qt::LeftButton);  // changed my mind
    QTest::mouseClick(window.HandImage(9), Qt::LeftButton);
    EXPECT_EQ(window.HandImage(9)->y(), Px(3240));
    EXPECT_EQ(window.HandImage(5)->y(), Px(3540));

    // Noted before the pass, because these slots hold other cards afterwards.
    const Card first = state.Hands[1][0];
    const Card second = state.Hands[1][9];
    QTest::mouseClick(pass, Qt::LeftButton);
    Settle();
    // ReceivedCards goes by the receiving seat, here the partner at seat 2, and its cards are
    // counted from 1, in the order of their slots and not of the clicks.
    EXPECT_EQ(state.ReceivedCards[2][1], first);
    EXPECT_EQ(state.ReceivedCards[2][2], second);
    ASSERT_TRUE(state.ReceivedShown);
    QPushButton* ok = &Control<QPushButton>(window, "passButton");
    ASSERT_TRUE(ok->isVisible());

    const HandArray& hand = state.Hands[1];
    // The hand may hold the new cards in any slot, so they are recognised by value: a card from
    // this set must be raised and the others must lie at rest.
    std::set<Card> received{state.ReceivedCards[1][1], state.ReceivedCards[1][2]};
    for (int slot = 0; slot < 13; ++slot) {
        const bool raised = received.count(hand[slot]) == 1;
        EXPECT_EQ(window.HandImage(slot)->y(), Px(raised ? 3240 : 3540)) << slot;
        EXPECT_EQ(window.HandImage(slot)->Picture(), hand[slot]) << slot;
        EXPECT_NE(hand[slot], first);
        EXPECT_NE(hand[slot], second);
    }
    QTest::mouseClick(window.HandImage(12), Qt::LeftButton);  // no choosing while they show
    EXPECT_EQ(window.Tag(12), FormMain::CardTag::InHand);

    // The same button that sent the pass now confirms the cards received. Until it is pressed they
    // stay raised and trick play waits.
    QTest::mouseClick(ok, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(state.ReceivedShown);
    EXPECT_FALSE(ok->isVisible());
    for (int slot = 0; slot < 13; ++slot) EXPECT_EQ(window.HandImage(slot)->y(), Px(3540)) << slot;
    EXPECT_TRUE(state.Stage.InPlay());  // trick play goes on
}

TEST_F(SoloGame, StartSeatsThreeComputersAndDealsFaceDown) {
    Click("startButton");
    Settle();
    EXPECT_TRUE(state.Hosting);
    EXPECT_TRUE(state.GameStarted);
    std::set<std::string> names;
    for (int seat = 2; seat <= 4; ++seat) {
        EXPECT_EQ(state.Seats[seat].Kind, SeatKind::Computer);
        names.insert(state.Seats[seat].Name);
    }
    // A set drops duplicates, so three entries mean that the computers have three different names.
    EXPECT_EQ(names.size(), 3U);
    ASSERT_TRUE(Control<QPushButton>(window, "showCardsButton").isVisible());
    for (int slot = 0; slot < 13; ++slot) {
        EXPECT_EQ(window.Tag(slot), FormMain::CardTag::FaceDown);
        EXPECT_EQ(window.HandImage(slot)->Picture(), state.CardBackImage);
        // The cards overlap in steps of 300 twips: slot 0 lies at 2460 and slot 12 at 2460 + 3600
        // = 6060.
        EXPECT_EQ(window.HandImage(slot)->pos(), TwipsPoint(2460 + 300 * slot, 3540));
    }
    EXPECT_EQ(window.Holder(1)->Picture(), kBiddingMarker);
    EXPECT_EQ(window.BidLine(1)->text(), "Bid:? Caught:0");
}

TEST_F(SoloGame, FirstTrickShowsCardsAndLastTrickAfterwards) {
    Click("startButton");
    Settle();
    Bid();
    Settle();
    EXPECT_FALSE(window.BidMarker(1)->isVisible());  // bidding is over
    ASSERT_TRUE(state.LocalTurn);
    QPushButton* lastTrick = &Control<QPushButton>(window, "lastTrickButton");
    // No trick has been completed yet, so there is none to look back at.
    EXPECT_FALSE(lastTrick->isEnabled());
    EXPECT_EQ(window.Holder(1)->Picture(), state.CardBackImage);  // whose turn it is
    PlayOneCard();
    Settle();
    EXPECT_TRUE(lastTrick->isEnabled());
    QTest::mouseClick(lastTrick, Qt::LeftButton);
    EXPECT_EQ(lastTrick->text(), "Done");
    // The engine's seats can be compared directly with the holders on screen, because the table is
    // not turned for a player in seat 1.
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(window.Holder(seat)->Picture(), state.LastTrick[seat]);
    QTest::mouseClick(lastTrick, Qt::LeftButton);
    EXPECT_EQ(lastTrick->text(), "Last Trick");
    EXPECT_TRUE(window.BidLine(1)->text().startsWith("Bid:3 Caught:"));
}

// The same button that starts a game at once when none is running has to ask exactly once when one
// is.
TEST_F(SoloGame, RestartAsksFirst) {
    Click("startButton");
    Settle();
    Click("startButton");
    Settle();
    EXPECT_EQ(prompts.questions,
              (std::vector<std::string>{
                  "Re-starting will end this game, are you sure you want to do this?"}));
    EXPECT_EQ(state.RunState, RunState::Running);
    EXPECT_EQ(state.Stage, HandStage::Bidding());
}

// The index is a seat and the value its place on screen, with entry 0 unused. The player's own
// seat lands on place 1 and the partner on place 2: for seat 3, entry 3 is 1 and entry 4 is 2,
// while the opponents at seats 1 and 2 go to places 4 and 3. A number that is no seat, such as 7,
// gives the unturned table of seat 1.
TEST(TableWindow, SeatPositionsTurnTheTableForEachSeat) {
    EXPECT_EQ(SeatPositions(1), (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(SeatPositions(2), (std::array<int, 5>{0, 2, 1, 4, 3}));
    EXPECT_EQ(SeatPositions(3), (std::array<int, 5>{0, 4, 3, 1, 2}));
    EXPECT_EQ(SeatPositions(4), (std::array<int, 5>{0, 3, 4, 2, 1}));
    EXPECT_EQ(SeatPositions(7), (std::array<int, 5>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace trumbello
